/*
 * Turns a script of JSON lines into a checked list of events in frame order and replays it into
 * Input. Load reads the file up front; a bad line is reported and skipped, so one pass can show
 * several problems. Apply then walks the list with _next, which only moves forward, so frames must
 * be asked for in rising order. The pointer lives in _held, _x and _y between frames, because a
 * window may overwrite Input's copy, and a tap becomes a press now and a release on the next frame
 * through _pendingTapUpFrame.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/app/Interruptions.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace Engine {

namespace {
// The largest key code a script may press (GLFW's codes end at 348; text keys use their character).
constexpr int kMaxKeyCode = 65535;
// Pointer positions further out than this many pixels are typing mistakes, not screen places.
constexpr double kMaxPixel = 1.0e6;
// A script longer than this is not a recording of play (an hour of a move every frame is 14 MB).
constexpr std::uintmax_t kMaxFileBytes = 32u * 1024u * 1024u;
// No line of the format comes near this length.
constexpr std::size_t kMaxLineBytes = 4096;

// The keys each kind of line may hold besides "f".
bool KnownKey(const std::string& kind, const std::string& key) {
    // The names of other kinds are not accepted here, which is what refuses a line that mixes two
    // kinds.
    if (key == "f" || key == kind)
        return true;
    return (kind == "pointer" && (key == "x" || key == "y")) || (kind == "key" && key == "hold") ||
           (kind == "interruption" && key == "on") ||
           (key == "device" && (kind == "pointer" || kind == "key" || kind == "tap"));
}

// Matches the exact spelling, case included; out is written only on a match.
bool DeviceFromName(const std::string& name, InputDevice& out) {
    static const std::pair<const char*, InputDevice> names[] = {{"touch", InputDevice::Touch},
                                                                {"mouse", InputDevice::Mouse},
                                                                {"keys", InputDevice::Keyboard},
                                                                {"pad", InputDevice::Gamepad}};
    for (const auto& [n, device] : names)
        if (name == n) {
            out = device;
            return true;
        }
    return false;
}
}  // namespace

// Events from good lines are kept even when another line fails, so the caller has to look at the
// result before playing the script.
bool ScriptedInput::Load(const std::string& path, DataErrors& errors) {
    // Only a plain file: a device never ends and a pipe with no writer never answers.
    std::error_code statusError;
    // The error_code overload reports failure without throwing. A missing file passes both type
    // checks below and is reported by the failed open instead.
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (std::filesystem::is_directory(status)) {
        errors.Add(path, "", "is a folder, not an input file");
        return false;
    }
    if (!statusError && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        errors.Add(path, "", "is not a regular file (a device, pipe or socket cannot be an input file)");
        return false;
    }
    // A size that cannot be had is no reason to refuse the file, because the count kept while
    // reading holds the same bound.
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size > kMaxFileBytes) {
        errors.Add(path, "",
                   "is " + std::to_string(size) + " bytes; an input file holds at most " +
                       std::to_string(kMaxFileBytes));
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        errors.Add(path, "", "cannot be read");
        return false;
    }
    std::string line;
    int lineNumber = 0;
    int lastFrame = -1;
    std::uintmax_t bytesRead = 0;
    // The caller's list may already hold problems from elsewhere, so success means that this count
    // has not grown.
    const std::size_t before = errors.size();
    while (std::getline(in, line)) {
        ++lineNumber;
        // A file that grows while it is read (or lies about its size) is still held to the bound.
        bytesRead += line.size() + 1;
        // Ends the whole read, where a fault in a single line only skips that line.
        if (bytesRead > kMaxFileBytes) {
            errors.Add(path, "line " + std::to_string(lineNumber),
                       "the file holds more than " + std::to_string(kMaxFileBytes) + " bytes");
            break;
        }
        if (line.size() > kMaxLineBytes) {
            errors.Add(path, "line " + std::to_string(lineNumber),
                       "is " + std::to_string(line.size()) + " bytes long; a line holds at most " +
                           std::to_string(kMaxLineBytes));
            continue;
        }
        // Blank lines are allowed, and \r is among the blanks so that an empty line with a Windows
        // ending passes too. They have already been counted, so later line numbers stay right.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::string where = "line " + std::to_string(lineNumber);
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(line);
        } catch (const nlohmann::json::out_of_range&) {
            // A number beyond the range of a double is refused by the parser with its own error.
            errors.Add(path, where, "holds a number beyond the range of a double");
            continue;
        } catch (const nlohmann::json::parse_error&) {
            errors.Add(path, where, "not valid JSON");
            continue;
        }
        // The tests run left to right, so the value is read only once it is known to be an
        // integer. The upper bound leaves room in an int for the frame + 1 that LastFrame and a
        // tap's release work out.
        if (!j.is_object() || !j.contains("f") || !j["f"].is_number_integer() ||
            j["f"].get<long long>() < 0 || j["f"].get<long long>() > 100000000) {
            errors.Add(path, where, "expected \"f\": a frame number");
            continue;
        }
        // frame and kind have no defaults, so each branch that goes on to push_back must set kind.
        Event e;
        e.frame = j["f"].get<int>();
        // Equal frames are fine and play in file order. Apply stops at the first event that lies
        // ahead, so an earlier frame placed behind a later one would play late.
        if (e.frame < lastFrame) {
            errors.Add(path, where, "frames must not go back");
            continue;
        }
        // Moved on before the rest of the line is checked, so a line refused further down still
        // counts: after a bad line on frame 50, a line on frame 49 is refused too.
        lastFrame = e.frame;
        // A misspelt field would otherwise be ignored without a word.
        const char* kinds[] = {"pointer", "key", "tap", "text", "snapshot", "interruption"};
        // The first of kinds that the line holds decides what it is. A line with both "pointer"
        // and "tap" counts as a pointer line, and "tap" is then its unknown key. With no kind
        // found, the key check is skipped and the last else below reports the line.
        std::string kindKey;
        for (const char* kind : kinds)
            if (kindKey.empty() && j.contains(kind))
                kindKey = kind;
        std::string unknown;
        for (const auto& item : j.items())
            if (unknown.empty() && !kindKey.empty() && !KnownKey(kindKey, item.key()))
                unknown = item.key();
        if (!unknown.empty()) {
            errors.Add(path, where + "." + unknown, "unknown key in a \"" + kindKey + "\" line");
            continue;
        }
        // KnownKey lets this through on pointer, key and tap lines only, and Apply reads it just
        // for presses.
        if (j.contains("device")) {
            InputDevice device{};
            if (!j["device"].is_string() || !DeviceFromName(j["device"].get<std::string>(), device)) {
                errors.Add(path, where + ".device", "expected \"touch\", \"mouse\", \"keys\" or \"pad\"");
                continue;
            }
            e.device = device;
        }
        if (j.contains("pointer")) {
            // A value that is not a string becomes "" and ends in the same error as a wrong word;
            // asking the JSON library for a string there would throw.
            const std::string kind = j["pointer"].is_string() ? j["pointer"].get<std::string>() : "";
            if (kind == "down")
                e.kind = Kind::Down;
            else if (kind == "move")
                e.kind = Kind::Move;
            else if (kind == "up")
                e.kind = Kind::Up;
            else {
                errors.Add(path, where + ".pointer", "expected \"down\", \"move\" or \"up\"");
                continue;
            }
            if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number()) {
                errors.Add(path, where, "a pointer event needs \"x\" and \"y\" in pixels");
                continue;
            }
            // Read as double so that the range is tested before the value is narrowed to float.
            const double x = j["x"].get<double>();
            const double y = j["y"].get<double>();
            if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxPixel ||
                std::abs(y) > kMaxPixel) {
                errors.Add(path, where, "\"x\" and \"y\" must be pixels within the screen's range");
                continue;
            }
            e.x = static_cast<float>(x);
            e.y = static_cast<float>(y);
        } else if (j.contains("key")) {
            // Compared as a double so that an integer too big for an int is refused rather than
            // cut down to one that looks valid: 4294967305 would typically become 9.
            if (!j["key"].is_number_integer() || j["key"].get<double>() < 0 ||
                j["key"].get<double>() > kMaxKeyCode) {
                errors.Add(path, where + ".key",
                           "expected a key code from 0 to " + std::to_string(kMaxKeyCode));
                continue;
            }
            e.kind = Kind::Key;
            e.key = j["key"].get<int>();
            // Without "hold" the event stays a Kind::Key, which GetKeyDown sees for one frame and
            // which is not added to the held keys.
            if (j.contains("hold")) {
                const std::string hold = j["hold"].is_string() ? j["hold"].get<std::string>() : "";
                if (hold == "down")
                    e.kind = Kind::KeyHold;
                else if (hold == "up")
                    e.kind = Kind::KeyRelease;
                else {
                    errors.Add(path, where + ".hold", "expected \"down\" or \"up\"");
                    continue;
                }
            }
        } else if (j.contains("tap")) {
            if (!j["tap"].is_string()) {
                errors.Add(path, where + ".tap", "expected the name of a UI object");
                continue;
            }
            e.kind = Kind::Tap;
            e.target = j["tap"].get<std::string>();
        } else if (j.contains("text")) {
            if (!j["text"].is_string()) {
                errors.Add(path, where + ".text", "expected the text typed");
                continue;
            }
            e.kind = Kind::Text;
            e.target = j["text"].get<std::string>();
        } else if (j.contains("snapshot")) {
            // An empty name is refused here, while an empty "text" is accepted.
            if (!j["snapshot"].is_string() || j["snapshot"].get<std::string>().empty()) {
                errors.Add(path, where + ".snapshot", "expected the snapshot's name");
                continue;
            }
            e.kind = Kind::Snapshot;
            e.target = j["snapshot"].get<std::string>();
        } else if (j.contains("interruption")) {
            Interruption interruption{};
            if (!j["interruption"].is_string() ||
                !InterruptionFromName(j["interruption"].get<std::string>().c_str(), interruption)) {
                errors.Add(path, where + ".interruption",
                           "expected \"minimised\", \"pageHidden\", \"sideways\" or \"contextLost\"");
                continue;
            }
            if (!j.contains("on") || !j["on"].is_boolean()) {
                errors.Add(path, where + ".on", "expected true (it begins) or false (it ends)");
                continue;
            }
            e.kind = Kind::Interruption;
            // The enumerator travels in key as an int, and Apply casts it back.
            e.key = static_cast<int>(interruption);
            e.on = j["on"].get<bool>();
        } else {
            errors.Add(path, where,
                       "expected \"pointer\", \"key\", \"tap\", \"text\", \"snapshot\" or \"interruption\"");
            continue;
        }
        _events.push_back(std::move(e));
    }
    return errors.size() == before;
}

// One past the last event, so that a tap there still gets its release: a tap on frame 10 lets go
// on frame 11, and this returns 11. Without events it is -1.
int ScriptedInput::LastFrame() const {
    return _events.empty() ? -1 : _events.back().frame + 1;
}

void ScriptedInput::Apply(int frame) {
    // The script owns the pointer: a window's backend has already written the real mouse into this
    // frame's input, so the script's own last state is put back first and the script's presses and
    // releases are measured from it (otherwise a scripted tap in a window never lets go).
    Input::SetPointer(_held, _x, _y);
    // Has to follow the call above, because it copies held into wasHeld, the base for this frame's
    // edges. It also drops the key presses and text already written for this frame, while held
    // keys stay.
    Input::BeginFrame();
    _snapshots.clear();
    // Runs before this frame's events and leaves _x and _y alone, so the release lands where the
    // tap did unless an event moves the pointer. The >= still lets go when the exact frame number
    // was skipped.
    if (_pendingTapUpFrame >= 0 && frame >= _pendingTapUpFrame) {
        _held = false;
        _pendingTapUpFrame = -1;
    }
    // Events of skipped frames are caught up: after Apply(5), Apply(8) plays those of 6, 7 and 8
    // together. Pointer events change only the script's own state here, so Input sees where they
    // end, and a down and an up played in one call leave no edge.
    while (_next < _events.size() && _events[_next].frame <= frame) {
        const Event& e = _events[_next++];
        switch (e.kind) {
            case Kind::Down:
                Input::SetLastDevice(e.device.value_or(InputDevice::Touch));
                _held = true;
                _x = e.x;
                _y = e.y;
                break;
            case Kind::Move:
                _x = e.x;
                _y = e.y;
                break;
            case Kind::Up:
                _held = false;
                _x = e.x;
                _y = e.y;
                break;
            case Kind::Key:
                Input::SetLastDevice(e.device.value_or(InputDevice::Keyboard));
                Input::PressKey(e.key);
                break;
            case Kind::KeyHold:
                // Held from this frame on: it also went down this frame.
                Input::SetLastDevice(e.device.value_or(InputDevice::Keyboard));
                Input::PressKey(e.key);
                Input::SetKeyHeld(e.key, true);
                break;
            // No edge is recorded for a key coming up; GetKey simply turns false from this frame
            // on.
            case Kind::KeyRelease:
                Input::SetKeyHeld(e.key, false);
                break;
            case Kind::Text:
                Input::AddText(e.target);
                break;
            case Kind::Snapshot:
                _snapshots.push_back(e.target);
                break;
            case Kind::Interruption:
                Interruptions::Set(static_cast<Interruption>(e.key), e.on);
                break;
            case Kind::Tap: {
                // Without a resolver the name counts as not found. Such a tap is used up with a
                // warning and not tried again, and the pointer and last device stay as they were.
                std::optional<Vector2> at = _resolveTap ? _resolveTap(e.target) : std::nullopt;
                if (!at) {
                    Log::Warning("Scripted tap: no active UI object named \"" + e.target + "\" on frame " +
                                 std::to_string(frame));
                    break;
                }
                Input::SetLastDevice(e.device.value_or(InputDevice::Touch));
                _held = true;
                _x = at->x;
                _y = at->y;
                // The press has to outlast this call for Input to report it as down; Finished
                // stays false until the release has been played.
                _pendingTapUpFrame = frame + 1;
                break;
            }
        }
    }
    // Publishes the pointer once all of the frame's events have run, with the edges measured
    // against the held state BeginFrame saved.
    Input::SetPointer(_held, _x, _y);
}

}  // namespace Engine
