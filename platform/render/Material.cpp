#include "platform/render/Material.h"

#include <filesystem>

#include "platform/assets/AssetDatabase.h"

namespace Engine {

void Material::OnLoaded(const ErrorSink& error) {
    const AssetDatabase* db = AssetDatabase::Current();
    if (texture.empty() || db == nullptr)
        return;
    if (texture.find("..") != std::string::npos || texture.front() == '/') {
        error("texture", "the path \"" + texture + "\" must stay inside the data folder");
        return;
    }
    // A link could lead out of the folder; a name longer than the system allows is no file either.
    std::error_code fileError;
    const std::string full = db->PathOf(texture);
    if (std::filesystem::is_symlink(full, fileError) || !std::filesystem::is_regular_file(full, fileError)) {
        error("texture", "no file \"" + texture + "\" in the data folder");
        return;
    }
    db->NoteFileUse(path(), "texture", texture);
}

}  // namespace Engine
