#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/DataErrors.h"
#include "platform/scene/World.h"

namespace Engine {

class TemplateAsset;

// Where a template instance is placed.
struct TemplatePose {
    Vector3 position;
    Quaternion rotation;
    bool worldSpace = true;
};

// The data folder: every config asset (one JSON file each, anywhere below it), the templates of
// data/templates, the scenes of data/scenes and the build list data/build.json.
class AssetDatabase final : public ISceneBuilder {
public:
    explicit AssetDatabase(std::string dataDir);
    ~AssetDatabase() override;

    // The database the running game uses (the last one constructed and still alive).
    static AssetDatabase* Current();

    // Reads and links everything; problems go to errors (nothing throws for bad data).
    void LoadAll(DataErrors& errors);
    // A picture, sound or font a field names: data file, field, path in data/.
    struct FileUse {
        std::string file;
        std::string field;
        std::string path;
    };
    // Remembers a file a field names, for the data check (CheckDataFiles, which decodes them); only
    // until the files are checked, since the check builds every template once and play builds them
    // again and again.
    void NoteFileUse(const std::string& file, const std::string& field, const std::string& path) const {
        if (!_filesChecked)
            _fileUses.push_back({file, field, path});
    }
    // The files fields named so far, and the end of remembering them (the data check has read them).
    const std::vector<FileUse>& fileUses() const { return _fileUses; }
    void EndFileUses() const { _filesChecked = true; }
    // Keeps what the data check decoded (the sounds) as long as the database, so that the game's
    // loaders reuse it.
    void KeepDecoded(std::shared_ptr<const void> decoded) const {
        _keptDecoded.push_back(std::move(decoded));
    }
    // Remembers a scene name a field gives, for CheckBuildList; only until the build list is checked.
    void NoteSceneUse(const std::string& file, const std::string& field, const std::string& scene) const {
        if (!_linksChecked)
            _sceneUses.push_back({file, field, scene});
    }
    // How many file and scene uses and file links are remembered (they stop growing once checked).
    std::size_t RememberedUses() const { return _fileUses.size() + _sceneUses.size() + _fileLinks.size(); }
    // Remembers that one data file uses another (an asset reference, a template), so that a scene
    // loaded by the used file counts as loaded by the user; only until the build list is checked.
    void NoteFileLink(const std::string& from, const std::string& to) const {
        if (!_linksChecked)
            _fileLinks.push_back({from, "", to});
    }
    // The same for a template a field names.
    void NoteTemplateLink(const std::string& from, const TemplateAsset& used) const;
    // Reports a missing build.json or one that lists no scenes (the game has nothing to start),
    // every scene name a field gives that build.json does not list, and every scene load that leads
    // back to the file asking for it (the scenes would load without end).
    void CheckBuildList(DataErrors& errors) const;
    // Builds every template and scene once, off-line, to find bad references and unknown types.
    void CheckTrees(DataErrors& errors);
    // Builds one scene's objects into world without setting them up (nothing awakes), for checks
    // that read its components; problems go to errors, not to the log (the tree check logs them).
    // False when no scene has that name.
    bool BuildForCheck(World& world, const std::string& scene, DataErrors& errors);
    // Builds one template's tree into world the same way, for checks that read its components; its
    // root, or null when no template has that name.
    GameObject* BuildTemplateForCheck(World& world, const std::string& name, DataErrors& errors);
    // The names of every template, sorted.
    std::vector<std::string> TemplateNames() const;
    // The data file of a template ("templates/Tile.json"), or empty when none has that name.
    std::string TemplateFileOf(const std::string& name) const;
    // The data file of a scene ("scenes/Core.json"), or empty when no scene has that name.
    std::string SceneFileOf(const std::string& scene) const;
    // Builds one scene (isScene) or template given as JSON text, off-line against the loaded data,
    // as CheckTrees builds each file (the data fuzzer feeds it).
    void CheckTreeText(const std::string& fileLabel, const std::string& jsonText, bool isScene,
                       DataErrors& errors);

    Asset* Find(const std::string& name) const;
    template <class T>
    T* Get(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& a : _assets)
            if (auto* t = dynamic_cast<T*>(a.get()))
                out.push_back(t);
        return out;
    }
    const TemplateAsset* FindTemplate(const std::string& name) const;
    // Whether the template's root object carries a component of the type registered as typeName.
    bool TemplateRootHas(const TemplateAsset& asset, const std::string& typeName) const;
    const std::string& dataDir() const { return _dataDir; }
    // Absolute path of a file named relative to the data folder.
    std::string PathOf(const std::string& relative) const { return _dataDir + "/" + relative; }
    const std::vector<std::string>& buildList() const { return _buildList; }

    // Reads a config asset from a JSON text as if it were a file (tests, the inspector).
    std::unique_ptr<Asset> LoadAssetFromText(const std::string& fileLabel, const std::string& jsonText,
                                             DataErrors& errors);

    // Content hash of every data file read (each JSON file, and each text a field read), by path
    // relative to the data folder: what a reload compares to find the files that changed.
    const std::map<std::string, std::size_t>& sourceHashes() const { return _sourceHashes; }
    void NoteTextRead(const std::string& path, const std::string& text) const;
    // Remembers a text a field read (a translation table), for the same comparison.
    void NoteTextUse(const std::string& file, const std::string& field, const std::string& path,
                     const std::string& text) const {
        _textUses.push_back({file, field, path});
        NoteTextRead(path, text);
    }
    // Files added, changed or removed in newer (the same folder read again), in path order.
    std::vector<std::string> ChangedFiles(const AssetDatabase& newer) const;

    // What AdoptChanges did: the running game's assets that took new values (changed ones and
    // new ones), and the changes it could not take while running (each a line for the designer).
    struct AdoptResult {
        std::vector<Asset*> assets;
        std::vector<std::string> notApplied;
    };
    // Takes the changed files from newer, read later from the same folder and checked clean: a
    // changed asset keeps its object (everything holds it by pointer) and takes the new values, with
    // references mapped to this database's assets of the same names; new assets, templates and
    // scenes are added; templates and scenes take their new trees for the next time they are built.
    // Removed files leave their assets in place (newer passed its check, so nothing names them).
    void AdoptChanges(const AssetDatabase& newer, const std::vector<std::string>& files, AdoptResult& result);

    // ISceneBuilder
    int BuildIndexOf(const std::string& name) const override;
    std::string NameAt(int buildIndex) const override;
    void Build(World& world, Scene& scene) override;

    // Instantiates a template under parent; its components are set up before this returns.
    GameObject* Instantiate(const TemplateAsset& asset, Transform* parent,
                            const TemplatePose* pose = nullptr);

private:
    struct Impl;
    // One JSON file of the data folder as read: its path in data/, its name, its document.
    struct DataFile;
    // LoadAll's kinds of file, each kept in its place: the build list, a template, a scene, and a
    // config asset made from its "$type" with its fields still unread (null when it is refused).
    void ReadBuildList(const DataFile& file, DataErrors& errors);
    void AddTemplate(DataFile& file, DataErrors& errors);
    void AddScene(DataFile& file, DataErrors& errors);
    Asset* AddConfigAsset(const DataFile& file, DataErrors& errors);

    std::unique_ptr<Impl> _impl;
    std::string _dataDir;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::unordered_map<std::string, Asset*> _byName;
    std::vector<std::string> _buildList;
    bool _hasBuildFile = false;
    // Pictures, sounds and fonts named by fields read so far.
    mutable std::vector<FileUse> _fileUses;
    mutable std::vector<FileUse> _sceneUses;
    mutable std::vector<FileUse> _fileLinks;  // file uses path
    mutable std::vector<FileUse> _textUses;
    mutable bool _linksChecked = false;
    mutable bool _filesChecked = false;
    mutable std::map<std::string, std::size_t> _sourceHashes;
    // The sounds the data check decoded, held so that the game's sound loaders reuse them.
    mutable std::vector<std::shared_ptr<const void>> _keptDecoded;
};

}  // namespace Engine
