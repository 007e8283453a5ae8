#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace Scripts::Assists {

// The assists a player can set in the settings, each with the values it steps through (the first
// is today's game) and the persistent key it is kept under.
enum class Assist {
    BallSpeed,           // percent of the stage's forward speed: 100, 85, 70
    SteeringRange,       // percent of the joystick's range (less: a shorter slide turns as far): 100, 75, 50
    ReduceMotion,        // 1: no camera shake, no idle swinging, softer particles
    LargerText,          // 1: every label at 1.25 times its size
    ColourBlindPalette,  // 1: tile and trail colours that stay apart without full colour vision
};

struct AssistsPrefsStrings {
    static constexpr const char* BALL_SPEED = "AssistBallSpeed";
    static constexpr const char* STEERING_RANGE = "AssistSteeringRange";
    static constexpr const char* REDUCE_MOTION = "AssistReduceMotion";
    static constexpr const char* LARGER_TEXT = "AssistLargerText";
    static constexpr const char* COLOUR_BLIND_PALETTE = "AssistColourBlindPalette";
};

// The assists as stored in the settings. Values are read once per settings store and kept, so
// the per-frame readers (the ball, the joystick) ask a cached int; a stored value that is not one
// of the assist's choices reads as its default.
class AssistSettings final {
public:
    static int Get(Assist assist);
    // Stores a value (one of Choices) and raises Changed.
    static void Set(Assist assist, int value);
    // The next of the assist's choices after its current value, wrapping round.
    static int Next(Assist assist);
    static const std::vector<int>& Choices(Assist assist);
    static const char* Key(Assist assist);
    // True for the on/off assists (their values are 0 and 1).
    static bool IsSwitch(Assist assist);
    // Parses a name as data and the inspector write it ("BallSpeed"); false for an unknown name.
    static bool FromName(std::string_view name, Assist& out);

    // The effects, as their readers use them.
    static float BallSpeedFactor() { return static_cast<float>(Get(Assist::BallSpeed)) / 100.0f; }
    static float SteeringRangeFactor() { return static_cast<float>(Get(Assist::SteeringRange)) / 100.0f; }
    static bool ReduceMotion() { return Get(Assist::ReduceMotion) != 0; }
    static bool LargerText() { return Get(Assist::LargerText) != 0; }
    static bool ColourBlindPalette() { return Get(Assist::ColourBlindPalette) != 0; }
    // The factor on every label's size.
    static constexpr float kLargerTextScale = 1.25f;

    // Raised after any assist changed, with the assist.
    static Engine::Event<Assist>& Changed();
};

}  // namespace Scripts::Assists
