#pragma once

#include <functional>
#include <string>

namespace Engine::Quor {

// Full-screen adverts between stages.
class QuorInterstitials final {
public:
    // Shows an interstitial at location when one can be shown and calls onContinue once the game may
    // go on (at once when nothing shows). True when an advert was shown. May throw.
    static bool Show(const std::string& location, std::function<void()> onContinue);
};

}  // namespace Engine::Quor
