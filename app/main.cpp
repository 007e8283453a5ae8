#include <cstdio>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "frame/gameloop/CoreCompositionCheck.h"
#include "frame/stages/StagesPrefsStrings.h"
#include "localisation/translation/TextGlyphCheck.h"
#include "platform/runtime/EngineOptions.h"
#include "platform/runtime/GameRunner.h"
#include "shared/tile/TileIdCheck.h"
#include "ui/ui/ContrastCheck.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser/BrowserPage.h"
#endif

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // The page's query is the command line: a player's link, developer options after dev=1.
    const Engine::PageQuery query = Engine::BrowserPage::Query();
    std::vector<char*> pageArgv;
    for (const std::string& arg : query.arguments)
        pageArgv.push_back(const_cast<char*>(arg.c_str()));
    argc = static_cast<int>(pageArgv.size());
    argv = pageArgv.data();
#endif
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(Engine::UsageText(), stdout);
            return 0;
        }
    }
    Engine::EngineOptions options;
    std::string error;
    if (!Engine::ParseCommandLine(argc, argv, options, error)) {
#ifdef __EMSCRIPTEN__
        // Only a developer's query (dev=1) can get here: a player's link has no options to get wrong.
        Engine::BrowserPage::ShowFailure(Engine::BrowserPage::Failure::Query, error);
#else
        std::fprintf(stderr, "tiletube: %s\n%s", error.c_str(), Engine::UsageText());
#endif
        return 2;
    }
    // --stage N is the stage id N - 1 written before the boot scene loads (into the copy of the
    // settings the run plays on, unless --prefs names a file).
    if (options.stage > 0)
        options.prefInts.emplace_back(Scripts::Stages::StagesPrefsStrings::CURRENT_STAGE, options.stage - 1);
#ifdef __EMSCRIPTEN__
    if (!query.ignored.empty()) {
        std::string names;
        for (const std::string& name : query.ignored)
            names += (names.empty() ? "" : ", ") + name;
        options.startNotes.push_back("Ignored page parameters: " + names);
    }
#endif
    Scripts::RegisterGameTypes();
    Engine::GameRunner::SetDataCheck([](Engine::AssetDatabase& db, Engine::DataErrors& errors) {
        Scripts::GameLoop::CheckCoreComposition(db, errors);
        Scripts::UI::CheckContrast(db, errors);
        Scripts::Tile::CheckTileIds(db, errors);
        Scripts::Translation::CheckTextGlyphs(db, errors);
    });
    Engine::GameRunner runner;
    const int status = runner.Run(options);
#ifdef __EMSCRIPTEN__
    // On the page the run returns only when it could not start (the frame loop never returns):
    // the page says so, with a way to try again, unless a more precise failure was shown already.
    Engine::BrowserPage::ShowFailure(Engine::BrowserPage::Failure::Start, "the game could not start");
#endif
    return status;
}
