/*
 * Decides by a few textual tests whether an address may go to the system browser, without parsing
 * it in full.
 */
#include "platform/app/BrowserUrl.h"

#include <cctype>
#include <string>

namespace Engine {

namespace {
// Longer addresses are not links a game shows; browsers cut them anyway.
constexpr std::size_t kMaxUrlLength = 4096;
}  // namespace

bool IsBrowserUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength)
        return false;
    for (const char c : url) {
        // The cast keeps bytes of 0x80 and above from turning negative where char is signed, so
        // they pass the test below.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos)
        return false;
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https")
        return false;
    const std::string_view rest = url.substr(colon + 3);
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

}  // namespace Engine
