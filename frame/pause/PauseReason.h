#pragma once

#include <array>
#include <span>

#include "platform/reflect/EnumInfo.h"

namespace Scripts::Pause {

// Why play is held. Each reason has one owner, which holds it and releases it again.
enum class PauseReason {
    QuitWindow,      // the quit window, opened over a stage in play
    SettingsWindow,  // the settings window, opened over a stage in play
    ShopWindow,      // the shop, opened over a stage in play
    TutorialCard,    // a tutorial step that freezes the game, while it shows
    Advert,          // an interstitial or rewarded video, while the SDK shows it
    Minimised,       // the window is minimised
    PageHidden,      // the page is hidden (another tab, the phone locked)
    Sideways,        // the phone is held sideways
    ContextLost,     // the GL context is lost: nothing can be drawn
    TapToGoOn,       // after an interruption in play, until the player taps the card
    Countdown,       // the short countdown before play goes on
    FinishWait,      // a finish is waiting (the crash shows before the result): the stage is decided
    AssistsWindow,   // the assists window (opened from the settings), over a stage in play
};

inline constexpr int kPauseReasonCount = 13;

// The reason's name in the trace and in data ("quitWindow", "finishWait", ...).
const char* PauseReasonName(PauseReason reason);

// Whether the reason stands game time still and holds the music. Every reason does except the
// wait after a finish: the crash it shows plays out in game time, and the theme runs on until the
// result switches it.
constexpr bool StopsTime(PauseReason reason) {
    return reason != PauseReason::FinishWait;
}

}  // namespace Scripts::Pause

template <>
struct Engine::EnumInfo<Scripts::Pause::PauseReason> {
    static std::span<const EnumValue> Values();
};
