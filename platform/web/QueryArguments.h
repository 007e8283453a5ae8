#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The page's query, read as a player's link first. Links from portals and social sites carry
// parameters of their own (utm_*, fbclid, ...): every name the game does not take is ignored and
// listed. The player's one parameter is lang (the device language; the page's script reads it).
// The desktop command line's developer options come from the query only after dev=1:
// "?dev=1&trace=console&seed=7&autoplay" is "--trace <console> --seed 7 --autoplay". A run that
// writes settings or plays by itself (pref-int, pref-str, frames, seconds, autoplay, input) keeps
// them in memory unless prefs=NAME names a separate set, so a link never touches the player's own.
// Names and values are percent-decoded ('+' is a space); a flag given a value keeps only its name;
// empty pairs are skipped; the order is kept. A trace value of "console" becomes consolePath, the
// file whose lines reach the browser's console.
struct PageQuery {
    // argv for ParseCommandLine, starting with the program name.
    std::vector<std::string> arguments;
    // Names of the parameters not taken, in query order, each once.
    std::vector<std::string> ignored;
};

PageQuery ReadPageQuery(std::string_view query, const std::string& consolePath);

}  // namespace Engine
