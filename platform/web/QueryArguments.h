#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The web page takes the desktop command line as its query: "?trace=console&seed=7&autoplay"
// is "--trace <console> --seed 7 --autoplay". Names and values are percent-decoded ('+' is a
// space); a name without '=' is a flag; empty pairs are skipped; the order is kept. A trace
// value of "console" becomes consolePath, the file whose lines reach the browser's console.
// Returns argv for ParseCommandLine, starting with the program name.
std::vector<std::string> QueryToArguments(std::string_view query, const std::string& consolePath);

}  // namespace Engine
