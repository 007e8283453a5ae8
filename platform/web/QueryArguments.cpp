/*
 * Builds the argument list in one pass from left to right, so the order of the pairs carries over.
 * Each pair is cut at '&' and then at its first '=' while still encoded, and only the pieces are
 * decoded: "a=1%262" gives "--a" and "1&2", not two pairs.
 */
#include "platform/web/QueryArguments.h"

namespace Engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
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
            // For "%2B" this is 2 * 16 + 11 = 43, a '+'. The output is not scanned again, so it
            // stays a plus and does not become a space.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> QueryToArguments(std::string_view query, const std::string& consolePath) {
    std::vector<std::string> args{"tiletube"};
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty())
            continue;
        const std::size_t eq = pair.find('=');
        const std::string name = Decode(pair.substr(0, eq));
        if (name.empty())
            continue;
        args.push_back("--" + name);
        // A flag adds its name alone, while "seed=" goes on and adds an empty argument as its
        // value.
        if (eq == std::string_view::npos)
            continue;
        std::string value = Decode(pair.substr(eq + 1));
        if (name == "trace" && value == "console")
            value = consolePath;
        args.push_back(std::move(value));
    }
    return args;
}

}  // namespace Engine
