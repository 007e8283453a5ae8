// Taking a changed data folder into a running database, and noticing the change.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataWatcher.h"
#include "platform/assets/Resources.h"
#include "platform/container/Registration.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

// One entry of a book's list. A JSON line without a width must come out as 1, even where the older
// line at the same index held another value.
struct ReloadLine {
    int width = 1;
    std::string caption = "none";
    template <class V>
    void Describe(V& v) {
        v.Field("width", width);
        v.Field("caption", caption);
    }
};

class ReloadBook final : public Asset {
public:
    int pages = 10;
    std::vector<bool> marks;
    std::vector<ReloadLine> lines;
    // The JSON holds a name such as "Bible", the file's name without folder or extension. Loading
    // turns it into a pointer to that asset.
    ReloadBook* sequel = nullptr;
    std::vector<ReloadBook*> shelf;
    TextAsset notes;
    template <class V>
    void Describe(V& v) {
        v.Field("pages", pages);
        v.Field("marks", marks);
        v.Field("lines", lines);
        v.Field("sequel", sequel);
        v.Field("shelf", shelf);
        v.Field("notes", notes);
    }
};

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs this writable copy, and
        // path can only be taken from it afterwards.
        std::string templ = (fs::temp_directory_path() / "tiletube-reload-XXXXXX").string();
        if (!mkdtemp(templ.data()))
            std::abort();
        path = templ;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports a failed removal without a filesystem exception,
        // which would end the whole test run if it left a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        fs::create_directories(fs::path(path + "/" + relative).parent_path());
        // The temporary stream closes at the end of this statement, so the text has been handed to
        // the file before a test loads the folder.
        std::ofstream(path + "/" + relative, std::ios::trunc) << text;
    }
    std::string path;
};

std::unique_ptr<AssetDatabase> Load(const std::string& folder) {
    auto db = std::make_unique<AssetDatabase>(folder);
    DataErrors errors;
    db->LoadAll(errors);
    // The ASSERT macros need a function returning void, so a load error marks the test as failed
    // and the database is still returned.
    EXPECT_TRUE(errors.empty()) << errors.Joined();
    return db;
}

}  // namespace

TEST(AssetReload, ChangedAssetsKeepTheirObjectsAndTakeTheNewValues) {
    RegisterAssetType<ReloadBook>("ReloadBook");
    ScratchFolder folder;
    folder.Write("books/Atlas.json",
                 R"({ "$type": "ReloadBook", "pages": 30, "marks": [true, false, true],
                      "lines": [{"width": 2, "caption": "a"}, {"width": 3}, {"width": 4}],
                      "sequel": "Bible", "notes": "notes.txt" })");
    folder.Write("books/Bible.json", R"({ "$type": "ReloadBook", "pages": 900 })");
    folder.Write("notes.txt", "first notes");
    const auto live = Load(folder.path);
    ReloadBook* atlas = live->Get<ReloadBook>("Atlas");
    ReloadBook* bible = live->Get<ReloadBook>("Bible");
    ASSERT_NE(atlas, nullptr);

    // Fewer lines, a field left out (back to its default), a new book referred to, new notes.
    folder.Write("books/Atlas.json",
                 R"({ "$type": "ReloadBook", "marks": [false],
                      "lines": [{"caption": "only"}], "sequel": "Codex", "shelf": ["Bible", "Codex"],
                      "notes": "notes.txt" })");
    folder.Write("books/Codex.json", R"({ "$type": "ReloadBook", "pages": 12 })");
    folder.Write("notes.txt", "second notes");
    const auto newer = Load(folder.path);
    const std::vector<std::string> changed = live->ChangedFiles(*newer);
    // Bible.json was not rewritten, so it must be absent. Comparing whole vectors also fixes the
    // order of the paths.
    EXPECT_EQ(changed, (std::vector<std::string>{"books/Atlas.json", "books/Codex.json", "notes.txt"}));

    AssetDatabase::AdoptResult result;
    live->AdoptChanges(*newer, changed, result);
    ReloadBook* codex = live->Get<ReloadBook>("Codex");
    ASSERT_NE(codex, nullptr) << "the new asset was not added";
    EXPECT_NE(codex, newer->Get<ReloadBook>("Codex")) << "the running database holds the candidate's asset";
    EXPECT_EQ(live->Get<ReloadBook>("Atlas"), atlas) << "the changed asset is a new object";
    // Atlas held 30 pages and its new file leaves the field out, so 10 shows a return to the
    // default and not a kept old value.
    EXPECT_EQ(atlas->pages, 10);
    EXPECT_EQ(atlas->marks, (std::vector<bool>{false}));
    ASSERT_EQ(atlas->lines.size(), 1u);
    EXPECT_EQ(atlas->lines[0].width, 1);
    EXPECT_EQ(atlas->lines[0].caption, "only");
    EXPECT_EQ(atlas->sequel, codex) << "a reference still leads into the candidate database";
    // Bible keeps its old object because its file did not change, while Codex must be the object
    // newly added to the live database.
    EXPECT_EQ(atlas->shelf, (std::vector<ReloadBook*>{bible, codex}));
    EXPECT_EQ(atlas->notes.text, "second notes");
    EXPECT_EQ(codex->pages, 12);
    EXPECT_EQ(bible->pages, 900);
    // Atlas has two reasons to be reloaded, its own file and notes.txt, yet it is listed once.
    EXPECT_EQ(result.assets, (std::vector<Asset*>{atlas, codex}));

    // Once taken, the same folder has nothing more to give.
    const auto again = Load(folder.path);
    EXPECT_TRUE(live->ChangedFiles(*again).empty());
}

TEST(AssetReload, ATextChangeReloadsTheAssetsThatReadIt) {
    RegisterAssetType<ReloadBook>("ReloadBook");
    ScratchFolder folder;
    folder.Write("A.json", R"({ "$type": "ReloadBook", "notes": "shared.txt" })");
    folder.Write("B.json", R"({ "$type": "ReloadBook", "notes": "shared.txt" })");
    folder.Write("C.json", R"({ "$type": "ReloadBook" })");
    folder.Write("shared.txt", "old");
    const auto live = Load(folder.path);
    folder.Write("shared.txt", "new");
    const auto newer = Load(folder.path);
    const auto changed = live->ChangedFiles(*newer);
    // The three JSON files are unchanged, so adopting has to find A and B from the text file's
    // path alone.
    EXPECT_EQ(changed, (std::vector<std::string>{"shared.txt"}));
    AssetDatabase::AdoptResult result;
    live->AdoptChanges(*newer, changed, result);
    EXPECT_EQ(live->Get<ReloadBook>("A")->notes.text, "new");
    EXPECT_EQ(live->Get<ReloadBook>("B")->notes.text, "new");
    EXPECT_EQ(result.assets.size(), 2u) << "an asset that does not read the text was reloaded";
}

TEST(DataWatcher, ReportsAChangeOnceItHasSettled) {
    for (const DataWatcher::Mode mode : {DataWatcher::Mode::Inotify, DataWatcher::Mode::Poll}) {
        SCOPED_TRACE(mode == DataWatcher::Mode::Inotify ? "inotify" : "poll");
        ScratchFolder folder;
        folder.Write("stages/One.json", "{}");
        DataWatcher watcher(folder.path, mode);
        // Without this check a watcher running in another mode would let the round pass without
        // testing the mode it names.
        ASSERT_EQ(watcher.mode(), mode);
        // Asks every 5 ms for up to three seconds, since a change is reported only after it has
        // settled. Returns at the first report, or false when the time runs out.
        const auto waitForChange = [&] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (std::chrono::steady_clock::now() < end) {
                if (watcher.TakeSettledChange())
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return false;
        };
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(watcher.TakeSettledChange()) << "a change reported where there was none";

        // The new text is one byte longer than "{}", so the file differs in size as well as in
        // write time.
        folder.Write("stages/One.json", "{ }");
        EXPECT_TRUE(waitForChange()) << "a changed file";
        EXPECT_FALSE(watcher.TakeSettledChange()) << "one change reported twice";

        // A folder made after the start (what it reports of it is let go), then a file saved in it.
        fs::create_directories(folder.path + "/stages/new");
        // Sixty rounds of 5 ms take at least 300 ms. Reports about the folder itself are used up
        // here, so the wait below cannot succeed on one of them instead of on the new file.
        for (int i = 0; i < 60; ++i) {
            watcher.TakeSettledChange();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        folder.Write("stages/new/Two.json", "{}");
        EXPECT_TRUE(waitForChange()) << "a file in a new folder";
    }
}
