/*
 * Tries the files that the loaded data refers to and turns each failure into an error line tied to
 * a file and field. One lambda does the work, choosing the loader by extension, and it is run over
 * the database's recorded uses and then over the game's font. The set of paths seen and the
 * running picture total are shared between those calls, so the order of the uses decides which
 * field a problem is reported under.
 */
#include "platform/runtime/DataFileCheck.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataErrors.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Font.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {
// The font every text is drawn with, relative to the data folder.
constexpr const char* kFontPath = Font::kShippedFile;
// Decoded size of every picture the data names together: what a phone gives a game's textures.
constexpr std::uint64_t kPictureBudgetBytes = 64ull << 20;
}  // namespace

void CheckDataFiles(const AssetDatabase& db, DataErrors& errors, bool decodePictures) {
    std::set<std::string> done;
    // What every picture takes decoded (RGBA8), against the budget of a phone's texture memory.
    std::uint64_t pictureBytes = 0;
    bool overBudget = false;
    const auto check = [&](const std::string& file, const std::string& field, const std::string& path) {
        // A path named by several fields is checked and counted once; a problem is reported under
        // the first of them.
        if (!done.insert(path).second)
            return;
        const std::string full = db.PathOf(path);
        const std::string extension = fs::path(path).extension().string();
        std::string problem;
        if (extension == ".png") {
            Bitmap bitmap;
            // The size comes from the header in both modes, so the budget is also kept when
            // pictures are not decoded.
            int width = 0, height = 0;
            if (decodePictures ? !Bitmap::Load(full, bitmap) : !Bitmap::CheckHeader(full))
                problem = "\"" + path + "\" is not a PNG picture the game can decode (at most " +
                          std::to_string(Bitmap::kMaxSide) + " pixels a side)";
            else if (Bitmap::ReadPngSize(full, width, height))
                pictureBytes += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4u;
            // A 1024x1024 picture counts 4 MB: sixteen reach the 64 MB exactly and pass, the
            // seventeenth is reported. overBudget keeps the ones after it from repeating the
            // message.
            if (problem.empty() && !overBudget && pictureBytes > kPictureBudgetBytes) {
                overBudget = true;
                problem = "\"" + path + "\" (" + std::to_string(width) + "x" + std::to_string(height) +
                          ") brings the pictures to " + std::to_string(pictureBytes >> 20) +
                          " MB decoded, over the budget of " + std::to_string(kPictureBudgetBytes >> 20) +
                          " MB for all of them";
            }
        } else if (extension == ".wav" || extension == ".ogg") {
            // The loader reports failure by throwing. Catching it here lets the check go on to the
            // remaining files, and a clip that loads is handed to the database instead of being
            // thrown away.
            try {
                db.KeepDecoded(AudioClip::Load(full));
            } catch (const std::exception& e) {
                problem = "\"" + path + "\" does not decode: " + e.what();
            }
        } else if (extension == ".ttf") {
            Font font;
            if (!font.LoadFile(full))
                problem = "\"" + path + "\" is not a TrueType font the game can read";
        }
        if (!problem.empty())
            errors.Add(file, field, problem);
    };
    for (const AssetDatabase::FileUse& use : db.fileUses())
        check(use.file, use.field, use.path);
    // Tested for existence first, so that an absent font is reported as missing and not as
    // unreadable.
    if (fs::exists(db.PathOf(kFontPath)))
        check(kFontPath, "", kFontPath);
    else
        errors.Add(kFontPath, "", "missing: the game draws every text with it");
    // Comes last, once the loop above has finished with the recorded uses.
    db.EndFileUses();
}

}  // namespace Engine
