#pragma once

namespace Engine::Quor {

// The banner strip along the bottom of the screen.
class QuorBanners final {
public:
    // Shows the banner; true when it shows.
    static bool Show();
};

}  // namespace Engine::Quor
