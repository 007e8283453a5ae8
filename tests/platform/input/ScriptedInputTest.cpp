/*
 * Writes small scripts of JSON lines to temporary files, loads them with ScriptedInput and checks
 * either the messages collected in DataErrors or what Input reports once a frame has been applied.
 * A playing test loads the script, hands over a resolver that turns tap names into points, then
 * applies the frames in rising order and compares Input after each one. Input is shared by the
 * whole process, so those tests reset it before they start and after they end. The refusal tests
 * need no Input at all: they stop at a Load that returns false.
 */
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataErrors.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace {

// Script lines that are refused with the line and field named, rather than played as something else.
TEST(ScriptedInput, RefusesLinesThatWouldPlayWrong) {
    // One refused script. The text may hold several script lines split by newlines, and the error
    // is a fragment that has to appear somewhere in the joined messages, so it may stop before the
    // message does.
    struct Case {
        std::string line;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"{\"f\": 1, \"key\": 4294967323}", "line 1.key: expected a key code"},  // 27 + 2^32 wraps to 27
        {"{\"f\": 1, \"key\": -1}", "line 1.key: expected a key code"},
        {"{\"f\": 1, \"pointer\": \"down\", \"x\": 1e300, \"y\": 5}",
         "line 1: \"x\" and \"y\" must be pixels"},
        {"{\"f\": -4, \"tap\": \"Start\"}", "line 1: expected \"f\""},
        {"not json", "line 1: not valid JSON"},
        {"{\"f\": 1, \"key\": 3", "line 1: not valid JSON"},
        {"[1, 2]", "line 1: expected \"f\": a frame number"},
        {"{\"key\": 3}", "line 1: expected \"f\": a frame number"},
        {"{\"f\": 1.5, \"key\": 3}", "line 1: expected \"f\": a frame number"},
        {"{\"f\": \"1\", \"key\": 3}", "line 1: expected \"f\": a frame number"},
        {"{\"f\": 100000001, \"key\": 3}", "line 1: expected \"f\": a frame number"},
        {"{\"f\": 5, \"key\": 1}\n{\"f\": 4, \"key\": 1}", "line 2: frames must not go back"},
        // Blank lines are skipped but still counted.
        {"\n   \n{\"f\": 1}",
         "line 3: expected \"pointer\", \"key\", \"tap\", \"text\", \"snapshot\" or \"interruption\""},
        {"{\"f\": 1, \"pointer\": \"drag\", \"x\": 1, \"y\": 1}",
         "line 1.pointer: expected \"down\", \"move\" or \"up\""},
        {"{\"f\": 1, \"pointer\": 1, \"x\": 1, \"y\": 1}", "line 1.pointer: expected \"down\""},
        {"{\"f\": 1, \"pointer\": \"up\", \"x\": 1}",
         "line 1: a pointer event needs \"x\" and \"y\" in pixels"},
        {"{\"f\": 1, \"pointer\": \"move\", \"x\": \"1\", \"y\": 2}",
         "line 1: a pointer event needs \"x\" and \"y\""},
        {"{\"f\": 1, \"pointer\": \"down\", \"x\": 5, \"y\": -2e6}",
         "line 1: \"x\" and \"y\" must be pixels"},
        {"{\"f\": 1, \"key\": 65536}", "line 1.key: expected a key code from 0 to 65535"},
        {"{\"f\": 1, \"key\": 3.5}", "line 1.key: expected a key code"},
        {"{\"f\": 1, \"key\": \"a\"}", "line 1.key: expected a key code"},
        {"{\"f\": 1, \"key\": 275, \"hold\": \"sideways\"}", "line 1.hold: expected \"down\" or \"up\""},
        {"{\"f\": 1, \"key\": 275, \"hold\": true}", "line 1.hold: expected \"down\" or \"up\""},
        {"{\"f\": 1, \"tap\": 5}", "line 1.tap: expected the name of a UI object"},
        {"{\"f\": 1, \"text\": 12}", "line 1.text: expected the text typed"},
        {"{\"f\": 1, \"snapshot\": \"\"}", "line 1.snapshot: expected the snapshot's name"},
        {"{\"f\": 1, \"snapshot\": 2}", "line 1.snapshot: expected the snapshot's name"},
        {"{\"f\": 1, \"interruption\": \"asleep\", \"on\": true}",
         "line 1.interruption: expected \"minimised\", \"pageHidden\", \"sideways\" or \"contextLost\""},
        {"{\"f\": 1, \"interruption\": \"sideways\"}",
         "line 1.on: expected true (it begins) or false (it ends)"},
        {"{\"f\": 1}",
         "line 1: expected \"pointer\", \"key\", \"tap\", \"text\", \"snapshot\" or \"interruption\""},
        {"{\"f\": 1, \"wait\": 3}",
         "line 1: expected \"pointer\", \"key\", \"tap\", \"text\", \"snapshot\" or \"interruption\""},
        // A misspelt field is not ignored: the line means something else than it says.
        {"{\"f\": 1, \"pointer\": \"down\", \"x\": 5, \"y\": 5, \"z\": 1}",
         "line 1.z: unknown key in a \"pointer\" line"},
        {"{\"f\": 1, \"tap\": \"Start\", \"frames\": 3}", "line 1.frames: unknown key in a \"tap\" line"},
        {"{\"f\": 1, \"key\": 27}\n{\"f\": 2, \"snapshot\": \"a\", \"x\": 1}",
         "line 2.x: unknown key in a \"snapshot\" line"},
        {"{\"f\": 1, \"tap\": \"" + std::string(5000, 'a') + "\"}",
         "line 1: is 5019 bytes long; a line holds at most 4096"},
        {"{\"f\": 1, \"key\": 13, \"device\": \"joystick\"}",
         "line 1.device: expected \"touch\", \"mouse\", \"keys\" or \"pad\""},
        {"{\"f\": 1, \"snapshot\": \"a\", \"device\": \"mouse\"}",
         "line 1.device: unknown key in a \"snapshot\" line"},
        {"{\"f\": 1, \"interruption\": \"sideways\", \"on\": true, \"for\": 3}",
         "line 1.for: unknown key in a \"interruption\" line"},
        // Found by the script fuzzer: the parser's overflow error is not a syntax error, and it
        // ended the game.
        {"1111111e1111", "line 1: holds a number beyond the range of a double"},
        {"{\"f\": 1, \"pointer\": \"down\", \"x\": 1e400, \"y\": 5}",
         "line 1: holds a number beyond the range of a double"},
    };
    // The process id keeps two test runs on one machine from writing to the same file. The cases
    // share this path, because opening it for writing drops what the previous case left.
    const auto path =
        std::filesystem::temp_directory_path() / ("tiletube_input_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The stream is a temporary that dies at the end of this statement, which flushes and
        // closes the file before Load opens it.
        std::ofstream(path) << c.line << "\n";
        // Script and errors are new for each case, so a message left from an earlier one cannot
        // satisfy the search below.
        Engine::ScriptedInput script;
        Engine::DataErrors errors;
        EXPECT_FALSE(script.Load(path.string(), errors));
        // Load returning false is not enough: a script refused for another reason would pass that
        // check, but not this one. The full messages are printed when the fragment is missing.
        EXPECT_NE(errors.Joined().find(c.error), std::string::npos) << errors.Joined();
    }
    std::filesystem::remove(path);
}

// A script of every kind of line, played frame by frame: what Input reports on each frame.
TEST(ScriptedInput, PlaysEveryKindOfLineOnItsFrame) {
    // Frames 1 and 7 have no line of their own, while frames 4 and 6 have several. The gaps show
    // what carries over between events, and the shared frames show that their lines all take
    // effect together.
    const char* script =
        "{\"f\": 0, \"pointer\": \"down\", \"x\": 10, \"y\": 20}\n"
        "{\"f\": 2, \"pointer\": \"move\", \"x\": 30.5, \"y\": 40}\n"
        "\n"
        "{\"f\": 3, \"pointer\": \"up\", \"x\": 50, \"y\": 60}\n"
        "{\"f\": 4, \"key\": 256}\n"
        "{\"f\": 4, \"key\": 65}\n"
        "{\"f\": 4, \"key\": 275, \"hold\": \"down\"}\n"
        "{\"f\": 5, \"snapshot\": \"menu\"}\n"
        "{\"f\": 6, \"tap\": \"Start\"}\n"
        "{\"f\": 6, \"key\": 275, \"hold\": \"up\"}\n"
        "{\"f\": 8, \"tap\": \"Nowhere\"}\n";
    // What Input should report after one Apply: button held, pressed on this frame, released on
    // this frame, then the pointer position.
    struct Step {
        int frame;
        bool held, down, up;
        float x, y;
        std::vector<int> keys;  // pressed on this frame
        // Names asked for on this frame alone; the list is empty again on frame 6, after "menu" on
        // frame 5.
        std::vector<std::string> snapshots;
        // The default lets most rows leave it out. The release counts from its own frame, so the
        // key reads as held after frames 4 and 5 and no longer after frame 6.
        bool keyHeld = false;  // 275, held from frame 4 to 6
    };
    // Down and up last a single frame while held and the position persist: frame 1 has no line,
    // yet the button is still held at 10, 20 and no longer counts as newly pressed. The position
    // also outlives the release, so frame 8 still reports the point of the tap made on frame 6.
    const std::vector<Step> steps = {
        {0, true, true, false, 10, 20, {}, {}},
        {1, true, false, false, 10, 20, {}, {}},
        {2, true, false, false, 30.5f, 40, {}, {}},
        {3, false, false, true, 50, 60, {}, {}},
        {4, false, false, false, 50, 60, {256, 65, 275}, {}, true},
        {5, false, false, false, 50, 60, {}, {"menu"}, true},
        // A tap presses at the named object's centre and lets go on the next frame.
        {6, true, true, false, 5, 6, {}, {}},
        {7, false, false, true, 5, 6, {}, {}},
        // A tap on nothing presses nothing.
        {8, false, false, false, 5, 6, {}, {}},
    };
    const auto path =
        std::filesystem::temp_directory_path() / ("tiletube_input_play_" + std::to_string(::getpid()));
    std::ofstream(path) << script;
    // Clears whatever an earlier test in this process left in Input, such as a held button or a
    // pointer position.
    Engine::Input::Reset();
    Engine::ScriptedInput input;
    Engine::DataErrors errors;
    // Stops the test here on failure, since without a loaded script the frame checks below would
    // only add noise.
    ASSERT_TRUE(input.Load(path.string(), errors)) << errors.Joined();
    // The file goes before the first frame is applied, so playing has to work from what Load
    // already took in.
    std::filesystem::remove(path);
    // Turns the name in a tap line into a point on screen. An empty result means that no such
    // object exists, which is the case for "Nowhere".
    input.SetTapResolver([](const std::string& name) -> std::optional<Engine::Vector2> {
        if (name == "Start")
            return Engine::Vector2{5, 6};
        return std::nullopt;
    });
    // One past the last line's frame: that line is a tap on frame 8, and a tap's release belongs
    // to the frame after it.
    EXPECT_EQ(input.LastFrame(), 9);
    for (const Step& step : steps) {
        SCOPED_TRACE("frame " + std::to_string(step.frame));
        // Checked before Apply, so even ahead of frame 8 the script must still count as
        // unfinished.
        EXPECT_FALSE(input.Finished());
        input.Apply(step.frame);
        EXPECT_EQ(Engine::Input::GetMouseButton(), step.held);
        EXPECT_EQ(Engine::Input::GetMouseButtonDown(), step.down);
        EXPECT_EQ(Engine::Input::GetMouseButtonUp(), step.up);
        EXPECT_FLOAT_EQ(Engine::Input::mousePosition().x, step.x);
        EXPECT_FLOAT_EQ(Engine::Input::mousePosition().y, step.y);
        EXPECT_EQ(Engine::Input::GetKey(275), step.keyHeld);
        // The three keys are checked on every frame, not just on frame 4, so a press that repeats
        // or lingers into a later frame fails here too.
        for (int key : {256, 65, 275})
            EXPECT_EQ(Engine::Input::GetKeyDown(key),
                      std::find(step.keys.begin(), step.keys.end(), key) != step.keys.end())
                << key;
        EXPECT_EQ(input.snapshots(), step.snapshots);
    }
    // True after frame 8 although LastFrame is 9: the final tap pressed nothing, so no release is
    // outstanding.
    EXPECT_TRUE(input.Finished());
    Engine::Input::Reset();
}

// A press counts as a finger (pointers, taps) or the keyboard (keys) unless its line names the device;
// moves and releases keep the device of the press.
TEST(ScriptedInput, EachPressSetsTheDeviceItNames) {
    // Only some of the presses name a device. The releases on frames 2 and 4 name none, and
    // neither do the key on frame 0, the tap on frame 5 and the pointer on frame 8.
    const char* script =
        "{\"f\": 0, \"key\": 13}\n"
        "{\"f\": 1, \"pointer\": \"down\", \"x\": 1, \"y\": 1, \"device\": \"mouse\"}\n"
        "{\"f\": 2, \"pointer\": \"up\", \"x\": 1, \"y\": 1}\n"
        "{\"f\": 3, \"key\": 275, \"hold\": \"down\", \"device\": \"pad\"}\n"
        "{\"f\": 4, \"key\": 275, \"hold\": \"up\"}\n"
        "{\"f\": 5, \"tap\": \"Start\"}\n"
        "{\"f\": 7, \"key\": 9, \"device\": \"keys\"}\n"
        "{\"f\": 8, \"pointer\": \"down\", \"x\": 1, \"y\": 1}\n";
    using Engine::InputDevice;
    // Indexed by frame. The unnamed release on frame 2 stays Mouse and the one on frame 4 stays
    // Gamepad, rather than falling back to the defaults of their kinds. Frame 6 holds only the
    // tap's release, so it stays Touch.
    const InputDevice after[] = {InputDevice::Keyboard, InputDevice::Mouse,    InputDevice::Mouse,
                                 InputDevice::Gamepad,  InputDevice::Gamepad,  InputDevice::Touch,
                                 InputDevice::Touch,    InputDevice::Keyboard, InputDevice::Touch};
    const auto path =
        std::filesystem::temp_directory_path() / ("tiletube_input_device_" + std::to_string(::getpid()));
    std::ofstream(path) << script;
    Engine::Input::Reset();
    Engine::ScriptedInput input;
    Engine::DataErrors errors;
    ASSERT_TRUE(input.Load(path.string(), errors)) << errors.Joined();
    std::filesystem::remove(path);
    // Every name resolves to a point here, because a tap that finds nothing presses nothing and
    // would leave the device as it was.
    input.SetTapResolver([](const std::string&) {
        return std::optional<Engine::Vector2>(Engine::Vector2{5, 6});
    });
    // Runs over the nine entries of the table above, including frame 6, which has no line in the
    // script.
    for (int frame = 0; frame < 9; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        input.Apply(frame);
        EXPECT_EQ(Engine::Input::lastDevice(), after[frame]);
    }
    Engine::Input::Reset();
}

// Only a plain file of a bounded size is read: a folder, a device that never ends, a pipe nobody
// writes (which would block the start for ever) and a huge file are refused before any reading.
TEST(ScriptedInput, OnlyAPlainFileOfBoundedSizeIsAnInputFile) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tiletube_input_kinds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "pipe";
    // Without the pipe the case below would meet a missing file and be refused for a different
    // reason, so a failure ends the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = dir / "huge.jsonl";
    // Starts with a line that is valid by itself, which leaves the size as the reason for the
    // refusal.
    std::ofstream(huge) << "{\"f\": 1, \"key\": 27}\n";
    // Grows the file to 41943040 bytes, above the limit of 33554432. The added part reads as
    // zeros, and file systems with sparse files need hardly any disk space for it.
    std::filesystem::resize_file(huge, 40u * 1024u * 1024u);
    struct Case {
        std::string path;
        const char* error;
    };
    // A folder has its own message, while the device and the pipe share one. Reading the device
    // would never reach an end.
    const std::vector<Case> cases = {
        {std::filesystem::temp_directory_path().string(), "is a folder"},
        {"/dev/zero", "is not a regular file"},
        {fifo.string(), "is not a regular file"},
        {huge.string(), "bytes; an input file holds at most 33554432"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Engine::ScriptedInput script;
        Engine::DataErrors errors;
        EXPECT_FALSE(script.Load(c.path, errors));
        EXPECT_NE(errors.Joined().find(c.error), std::string::npos) << errors.Joined();
    }
    // Takes the pipe and the large file along with the folder.
    std::filesystem::remove_all(dir);
}

}  // namespace
