/*
 * Turns the query string of a web page into the command-line style argument list the game starts
 * with. The query is first split and decoded into name and value pairs, and only then mapped to
 * arguments, because a dev=1 anywhere in it decides whether the developer options count at all.
 * The option table drives the mapping: it says which names are accepted, which take a value and
 * which make the run play or write by itself. Names that are neither options in force nor page
 * parameters are reported back once each.
 */
#include "platform/web/QueryArguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Negative, so that callers can tell a non-digit from the digit 0.
    return -1;
}

// A malformed escape ("%zz", a '%' at the end) is kept as written, as browsers do.
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // With the loop's own step this passes the whole escape: "%20" gives 2 * 16 + 0 = 32,
            // a space.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

struct DeveloperOption {
    std::string_view name;
    bool takesValue;
    bool runsOnItsOwn;  // writes settings, plays or ends the run without the player
};

// What a developer may ask of a page. The desktop-only options (headless, data, screenshots, the
// data check, a fake device) mean nothing in a browser and are ignored like any unknown name.
constexpr std::array<DeveloperOption, 10> kDeveloperOptions{{
    {"trace", true, false},
    {"seed", true, false},
    {"autoplay", false, true},
    {"stages", true, false},
    {"input", true, true},
    {"frames", true, true},
    {"seconds", true, true},
    {"pref-int", true, true},
    {"pref-str", true, true},
    {"prefs", true, false},
}};

const DeveloperOption* FindDeveloperOption(std::string_view name) {
    for (const DeveloperOption& option : kDeveloperOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Parameters the player's own page may carry.
constexpr std::array<std::string_view, 2> kPageParameters{"dev", "lang"};

struct Pair {
    std::string name;
    std::optional<std::string> value;
};

}  // namespace

// For example "?dev=1&seed=7&frames=60" gives tiletube, --seed, 7, --frames, 60, --prefs,
// :memory:.
PageQuery ReadPageQuery(std::string_view query, const std::string& consolePath) {
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    std::vector<Pair> pairs;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty())
            continue;
        const std::size_t eq = pair.find('=');
        // Decoding comes after the split, so an escaped '&' or '=' stays part of the text. Only
        // the first '=' separates: "a=b=c" has the value "b=c".
        Pair p{Decode(pair.substr(0, eq)), std::nullopt};
        if (p.name.empty())
            continue;
        if (eq != std::string_view::npos)
            p.value = Decode(pair.substr(eq + 1));
        pairs.push_back(std::move(p));
    }
    const bool developer = std::any_of(pairs.begin(), pairs.end(),
                                       [](const Pair& p) { return p.name == "dev" && p.value == "1"; });

    PageQuery out;
    out.arguments.emplace_back("tiletube");
    bool ownRun = false;
    bool namedPrefs = false;
    for (Pair& p : pairs) {
        // Without dev=1 an option name is handled like an unknown one.
        const DeveloperOption* option = developer ? FindDeveloperOption(p.name) : nullptr;
        if (option == nullptr) {
            const bool known =
                std::find(kPageParameters.begin(), kPageParameters.end(), p.name) != kPageParameters.end();
            if (!known && std::find(out.ignored.begin(), out.ignored.end(), p.name) == out.ignored.end())
                out.ignored.push_back(p.name);
            continue;
        }
        ownRun = ownRun || option->runsOnItsOwn;
        namedPrefs = namedPrefs || option->name == "prefs";
        out.arguments.push_back("--" + p.name);
        // A value given to a plain flag is dropped: "autoplay=0" still passes --autoplay.
        if (!option->takesValue)
            continue;
        // A missing value becomes an empty argument, so the next option is not taken for it.
        std::string value = p.value.value_or("");
        if (option->name == "trace" && value == "console")
            value = consolePath;
        out.arguments.push_back(std::move(value));
    }
    // A run that acts without the player keeps its settings in memory, unless the query names a
    // prefs place itself.
    if (ownRun && !namedPrefs) {
        out.arguments.emplace_back("--prefs");
        out.arguments.emplace_back(":memory:");
    }
    return out;
}

}  // namespace Engine
