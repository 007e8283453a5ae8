#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataErrors.h"
#include "platform/input/InputState.h"
#include "platform/math/Vector2.h"

namespace Engine {

// Plays a scripted input file: one JSON object per line, in frame order (pointer down/move/up in
// screen pixels, key presses, keys held from one frame until another ("hold": "down" / "up"), taps on
// UI objects by name, text typed into the focused text input, snapshots of what is seen, and interruptions of
// the game: the window minimised, the page hidden, the phone sideways, the GL context lost ("interruption":
// NAME, "on": true / false)). A press counts as the device a player would use for it: pointers and taps a
// finger, keys the keyboard, unless the line says "device": "touch", "mouse", "keys" or "pad".
class ScriptedInput final {
public:
    // Finds the screen centre of the first active UI object named (or typed) NAME.
    using TapResolver = std::function<std::optional<Vector2>(const std::string& name)>;

    // Reads the file; problems (with line numbers) go to errors.
    bool Load(const std::string& path, DataErrors& errors);
    void SetTapResolver(TapResolver resolver) { _resolveTap = std::move(resolver); }
    // Feeds this frame's events to Input. Call once per frame, before the world steps.
    void Apply(int frame);
    // True once every event has been played.
    bool Finished() const { return _next >= _events.size() && _pendingTapUpFrame < 0; }
    int LastFrame() const;
    // Names of the snapshots asked for on the frame last applied (written once the frame is drawn).
    const std::vector<std::string>& snapshots() const { return _snapshots; }

private:
    enum class Kind { Down, Move, Up, Key, KeyHold, KeyRelease, Tap, Text, Snapshot, Interruption };
    struct Event {
        int frame;
        Kind kind;
        float x = 0;
        float y = 0;
        int key = 0;
        bool on = false;
        std::optional<InputDevice> device;  // what a press counts as (a pointer's "device")
        std::string target;
    };
    std::vector<Event> _events;
    std::vector<std::string> _snapshots;
    std::size_t _next = 0;
    bool _held = false;
    float _x = 0;
    float _y = 0;
    int _pendingTapUpFrame = -1;
    TapResolver _resolveTap;
};

}  // namespace Engine
