#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TraceRun.h"

using E2E::ReadText;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Changes one value of a shipped JSON file (the path is a JSON pointer).
std::function<void(const std::string&)> Set(const std::string& file, const std::string& pointer,
                                            const json& value) {
    return [=](const std::string& data) {
        json doc = json::parse(std::ifstream(data + "/" + file));
        doc[json::json_pointer(pointer)] = value;
        std::ofstream(data + "/" + file) << doc.dump();
    };
}

// Replaces the first `from` in a shipped file with raw text (values JSON itself cannot hold).
std::function<void(const std::string&)> Replace(const std::string& file, const std::string& from,
                                                const std::string& to) {
    return [=](const std::string& data) {
        std::string text = ReadText(data + "/" + file);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(data + "/" + file) << text;
    };
}

// The shipped font with the search fields of its format-4 character map overwritten (four bytes): the
// decoder would follow them outside the table when it looks a character up.
void BreakCmapSearch(const std::string& data) {
    const std::string path = data + "/fonts/DejaVuSans.ttf";
    std::string font = ReadText(path);
    const auto u16 = [&](std::size_t at) {
        return (std::size_t(static_cast<unsigned char>(font[at])) << 8) |
               static_cast<unsigned char>(font[at + 1]);
    };
    const auto u32 = [&](std::size_t at) { return (u16(at) << 16) | u16(at + 2); };
    for (std::size_t i = 0; i < u16(4); ++i) {
        if (font.compare(12 + i * 16, 4, "cmap") != 0)
            continue;
        const std::size_t cmap = u32(12 + i * 16 + 8);
        for (std::size_t r = 0; r < u16(cmap + 2); ++r) {
            const std::size_t sub = cmap + u32(cmap + 4 + r * 8 + 4);
            if (u16(sub) == 4)
                font.replace(sub + 8, 4, "\xff\xf0\x00\x20");
        }
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << font;
}

}  // namespace

// Values no device should meet, in the shipped files where they would do harm (a hang, runaway
// memory, an advert that never ends, a crash in play): each is refused before the first frame, by
// the data check and by the game alike, naming the file and the field.
TEST(DataBounds, HarmfulValuesInShippedFilesAreRefusedByTheCheckAndTheGame) {
    const std::string deep = std::string(100000, '[') + "0" + std::string(100000, ']');
    const std::string longName(300, 'x');
    struct Case {
        const char* name;
        std::function<void(const std::string&)> edit;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"holders without bound", Set("stages/control/Stage01.json", "/holdersCount", 1000000),
         "stages/control/Stage01.json: holdersCount: integer out of range"},
        {"particle rate past its float debt",
         Set("templates/Tile.json", "/children/1/components/0/rateOverTime", 1e30),
         "templates/Tile.json: children[1].components[0].rateOverTime: number out of range"},
        {"particle limit without bound",
         Set("templates/Tile.json", "/children/1/components/0/maxParticles", 1e9),
         "templates/Tile.json: children[1].components[0].maxParticles: integer out of range"},
        {"advert that overflows to infinity",
         Set("publisher/LocalSdkConfig.json", "/interstitialDuration", 1e39),
         "publisher/LocalSdkConfig.json: interstitialDuration: number out of range"},
        {"volume above full", Set("feedback/MusicConfig.json", "/volume", 5),
         "feedback/MusicConfig.json: volume: number out of range"},
        {"tile off the ring", Set("stages/control/Stage01.json", "/rings/0/tileLocation", 400),
         "stages/control/Stage01.json: rings[0].tileLocation: integer out of range"},
        {"colour above one", Set("puzzle/materials/MatTileBerry.json", "/color", json::array({2, 0, 0, 1})),
         "puzzle/materials/MatTileBerry.json: color: expected"},
        {"an item listed twice",
         Set("progression/unlockables/Unlockables.json", "/unlockables/1", "TrailClassic"),
         "progression/unlockables/Unlockables.json: unlockables[1]: the id \"classic\" is used twice"},
        {"a hole in a stage set", Set("stages/ControlSet.json", "/stages/1", nullptr),
         "stages/ControlSet.json: stages[1]: expected"},
        {"a number beyond a double",
         Replace("stages/control/Stage01.json", "\"holdersCount\": 7", "\"holdersCount\": 1e400"),
         "stages/control/Stage01.json: holds a number beyond the range of a double"},
        {"nesting without end", Replace("stages/control/Stage01.json", "\"goals\": []", "\"goals\": " + deep),
         "stages/control/Stage01.json: nested deeper than"},
        {"an empty font, read from the data folder given",
         [](const std::string& data) { std::ofstream(data + "/fonts/DejaVuSans.ttf", std::ios::trunc); },
         "fonts/DejaVuSans.ttf: \"fonts/DejaVuSans.ttf\" is not a TrueType font the game can read"},
        {"a truncated font",
         [](const std::string& data) {
             const std::string font = ReadText(data + "/fonts/DejaVuSans.ttf");
             std::ofstream(data + "/fonts/DejaVuSans.ttf", std::ios::binary | std::ios::trunc)
                 << font.substr(0, 4096);
         },
         "fonts/DejaVuSans.ttf: \"fonts/DejaVuSans.ttf\" is not a TrueType font the game can read"},
        {"an unknown component in a template", Set("templates/Tile.json", "/components/0/$type", "Ghost"),
         "templates/Tile.json: components[0].$type: unknown component type \"Ghost\""},
        {"a file name longer than the system allows",
         Set("puzzle/materials/MatTileBerry.json", "/texture", "puzzle/tiles/faces/" + longName + ".png"),
         "puzzle/materials/MatTileBerry.json: texture: no file"},
    };
    for (const Case& c : cases)
        E2E::ExpectBrokenDataRefused(c.name, c.edit, c.error);
}

// Values that load but make the game wrong (a stage that never ends, a kind that can never be
// collected, an item that can never be bought, a texture load no phone holds): refused the same way.
TEST(DataBounds, ValuesThatWouldPlayWrongAreRefusedByTheCheckAndTheGame) {
    json orderWithoutGold = json::array();
    for (const char* item : {"TrailClassic", "TrailFlame", "TrailSky", "TrailMint", "TrailRose",
                             "TrailViolet", "TrailLime", "TrailOcean"})
        orderWithoutGold.push_back(item);
    // A 4096-pixel square decodes to 64 MB on its own: with the shipped pictures, over the budget.
    const auto bigPicture = [](const std::string& data) {
        fs::copy_file(std::string(TILETUBE_TEST_DIR) + "/e2e/fixtures/Square4096.png",
                      data + "/puzzle/tiles/faces/Big.png");
        const std::string file = data + "/puzzle/materials/MatTileLeaf.json";
        json doc = json::parse(std::ifstream(file));
        doc["texture"] = "puzzle/tiles/faces/Big.png";
        std::ofstream(file) << doc.dump();
    };
    struct Case {
        const char* name;
        std::function<void(const std::string&)> edit;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"a ball that stands still", Set("ball_run/BallRoll.json", "/zSpeed", 0),
         "ball_run/BallRoll.json: zSpeed: number out of range"},
        {"a ball that rolls backwards", Set("ball_run/BallRoll.json", "/zSpeed", -4),
         "ball_run/BallRoll.json: zSpeed: number out of range"},
        {"pictures over the texture budget", bigPicture,
         "puzzle/materials/MatTileLeaf.json: texture: \"puzzle/tiles/faces/Big.png\" (4096x4096) brings the "
         "pictures to 6"},
        {"a holder template of the wrong kind", Set("puzzle/HolderRow.json", "/viewPrefab", "Tile"),
         "puzzle/HolderRow.json: viewPrefab: the template \"Tile\" has no HolderView on its root object"},
        {"two tile kinds with one id", Set("puzzle/tiles/TileLeaf.json", "/id", "berry"),
         "puzzle/tiles/TileLeaf.json: id: the id \"berry\" is also the id of puzzle/tiles/TileBerry.json"},
        {"a translation that is not UTF-8",
         Replace("localisation/Translations.csv", "Level complete!", "Level \xff complete!"),
         "localisation/Translations.csv line 5: \"LEVEL_COMPLETE\" in en-us is not valid UTF-8 (byte 7)"},
        {"a translation without end",
         Replace("localisation/Translations.csv", "Niveau réussi !", std::string(10000, 'N')),
         "line 5: \"LEVEL_COMPLETE\" in fr-fr is 10000 bytes long; a text holds at most 1024"},
        {"a character the font cannot draw",
         Replace("localisation/Translations.csv", "Niveau réussi !", "Niveau \u6f22 réussi !"),
         "localisation/Translations.csv: LEVEL_COMPLETE (fr-fr): the font fonts/DejaVuSans.ttf has no glyph "
         "for U+6F22"},
        {"a font whose character map searches outside itself", BreakCmapSearch,
         "fonts/DejaVuSans.ttf: \"fonts/DejaVuSans.ttf\" is not a TrueType font the game can read"},
        {"an item left out of the shop order",
         Set("progression/unlockables/Unlockables.json", "/unlockablesOrder", orderWithoutGold),
         "progression/unlockables/Unlockables.json: unlockablesOrder: the item \"gold\" is not listed"},
        {"an item twice in the shop order",
         Set("progression/unlockables/Unlockables.json", "/unlockablesOrder/2", "TrailFlame"),
         "progression/unlockables/Unlockables.json: unlockablesOrder[2]: the item \"flame\" is listed twice"},
        {"a new player in debt", Set("progression/Gold.json", "/startingGold", -500),
         "progression/Gold.json: startingGold: expected a balance of 0 or more"},
        {"a ring of five thousand platforms",
         Set("stages/control/Stage01.json", "/rings/0/platforms", json(std::vector<bool>(5000, false))),
         "stages/control/Stage01.json: rings[0].platforms: 5000 slots; a ring has at most 360"},
        {"an unknown stage set", Set("installers/StagesInstaller.json", "/currentSetId", "Contrl"),
         "installers/StagesInstaller.json: currentSetId: no stage set has the id \"Contrl\""},
        {"two stage sets with one id", Set("stages/FastSet.json", "/setId", "Control"),
         "installers/StagesInstaller.json: stagesSets[1]: the set id \"Control\" is used twice"},
    };
    for (const Case& c : cases)
        E2E::ExpectBrokenDataRefused(c.name, c.edit, c.error);
}

// A picture whose header and chunks are whole but whose pixels do not decode: the data check
// decodes every picture and refuses it; a start checks only what can be read without decoding
// (the renderer decodes the pictures it draws, headless never does), so a headless run plays.
TEST(DataBounds, PicturePixelsAreDecodedByTheCheckNotAtEveryStart) {
    E2E::TempDir dir;
    const std::string data = dir.File("data");
    fs::copy(TILETUBE_DATA_DIR, data, fs::copy_options::recursive);
    const std::string picture = data + "/puzzle/tiles/faces/Berry.png";
    std::string bytes = ReadText(picture);
    const auto at = bytes.find("IDAT");
    ASSERT_NE(at, std::string::npos);
    // The compressed stream's first bytes (its zlib header) are overwritten; lengths stay.
    bytes.replace(at + 4, 4, "\xff\xff\xff\xff");
    std::ofstream(picture, std::ios::binary | std::ios::trunc) << bytes;

    const auto check = E2E::RunRaw({"--check-data", "--data", data});
    EXPECT_EQ(check.exitCode, 2) << check.output;
    EXPECT_NE(check.output.find("\"puzzle/tiles/faces/Berry.png\" is not a PNG picture the game can decode"),
              std::string::npos)
        << check.output.substr(0, 2000);

    const auto run = E2E::RunGame(dir, {"--data", data, "--frames", "5"});
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
}
