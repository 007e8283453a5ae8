#pragma once

namespace Scripts::Audio {

// Persistent sound switches: 1 = on; any other stored value is off; missing counts as on.
struct AudioPrefsStrings {
    static constexpr const char* MUSIC_ENABLED = "MusicEnabled";
    static constexpr const char* SFX_ENABLED = "SfxEnabled";
};

}  // namespace Scripts::Audio
