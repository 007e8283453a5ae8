/*
 * Checks that the data check reports unreadable label and symbol colours. The test copies the
 * shipped data into a temporary folder, spoils one value per case, runs the check once over the
 * result and looks for each case's message in the output. The edits must all be in place before
 * that run, and one case's message can name a different file from the one it edits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TraceRun.h"

namespace {

using E2E::RunRaw;
using E2E::TempDir;

void Replace(const std::string& path, const std::string& from, const std::string& to) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << path << " has no " << from;
    s.replace(at, from.size(), to);
    // Opening the file for writing empties it, so the full text has to be in `s` by this point.
    std::ofstream(path) << s;
}

// The colours the game shipped with before the check existed, put back one per kind of backdrop: a
// button, a themed label on a fixed badge, text over the open tube, a 3D label without its plate,
// the ring's "+1" and a tile's symbol. Each is named by file and field.
TEST(ContrastCheck, NamesTheFileAndFieldOfEveryLabelThatDoesNotStandOut) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::copy(TILETUBE_DATA_DIR, data, std::filesystem::copy_options::recursive);
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* reported;
    };
    // Where a message stops at "contrast 2." a ratio from 2.00 up to 2.99 matches, so small colour
    // changes elsewhere do not break the case; "2.13:1" and "1.21:1" pin the exact figure. Two
    // cases edit scenes/UI.json, and both edits remain because Replace rereads the file each time.
    const Case cases[] = {
        {"scenes/UI.json", R"("color": [0.12, 0.52, 0.22, 1], "sprite": "ui/sprites/RoundedButton.png")",
         R"("color": [0.3, 0.82, 0.36, 1], "sprite": "ui/sprites/RoundedButton.png")",
         "scenes/UI.json: UI/MainMenuWindow/StartArea/StartGameButton/Label.Text.color: contrast 2."},
        {"puzzle/themes/Lava.json", R"("uiColor": [1, 0.9, 0.8, 1])", R"("uiColor": [1, 0.6, 0.3, 1])",
         "scenes/UI.json: UI/StageFinishedWindow/Panel/Ribbon/StageResultLabel.ThemedUITextView (the theme's "
         "uiColor): contrast 2.13:1 against UI/StageFinishedWindow/Panel/Ribbon under theme Lava"},
        {"scenes/UI.json", R"(, "shadowColor": [0.05, 0.1, 0.15, 0.7], "shadowDistance": [4, -4]})", "}",
         "scenes/UI.json: UI/MainMenuWindow/SteerHint.Text.color: contrast 1.21:1 against the tube and "
         "background under theme Glacier; needs 3.00:1"},
        {"templates/FinishMarker.json", R"("material": "MatFinishPlate")", R"("material": "MatFinishVeil")",
         "templates/FinishMarker.json: FinishMarker/FinishLabel.TextMesh.color: contrast 1."},
        {"ball_run/RingScore.json", R"("announcementColor": [1, 1, 1, 1])",
         R"("announcementColor": [0.4, 0.4, 0.4, 0.8])",
         "ball_run/RingScore.json: announcementColor (drawn by templates/AnnouncementLabel.json: "
         "AnnouncementLabel): contrast"},
        {"puzzle/materials/MatTilePlum.json", R"("color": [0.58, 0.26, 0.8, 1])",
         R"("color": [0.1, 0.05, 0.1, 1])",
         "puzzle/materials/MatTilePlum.json: color: the symbol of tile TilePlum shows at 1."},
    };
    for (const Case& c : cases)
        Replace(data + "/" + c.file, c.from, c.to);
    const auto check = RunRaw({"--check-data", "--data", data});
    EXPECT_EQ(check.exitCode, 2) << check.output;
    // The check has to go on past its first finding, since one output must hold the messages of
    // all the cases.
    for (const Case& c : cases)
        EXPECT_NE(check.output.find(c.reported), std::string::npos) << c.reported << "\n" << check.output;
}

}  // namespace
