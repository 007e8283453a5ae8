// The data folder, in this order:
//   parsing      JSON with a depth limit, rotations
//   loading      LoadAll and its parts: the JSON files found, the build list, templates, scenes and
//                config assets kept in their places, then the fields and each asset's own check
//   trees        TreeBuilder: an object node (BuildNode: the object, its pose, components, overrides,
//                children), references within a tree; Build (a scene) and Instantiate (a template)
//   checks       CheckBuildList, CheckTrees
//   reload       ChangedFiles, AdoptChanges (a changed asset keeps its object and takes new values)
//   lookups      templates and scenes by name, the builds for checks, CheckTreeText
//   templates    InstantiateTemplate, TemplateName (what Prefab calls)

#include "platform/assets/AssetDatabase.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/assets/FieldCopy.h"
#include "platform/assets/FieldReaders.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneLoadGraph.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace Engine {

// A template file: one object tree, kept as parsed JSON and built on demand.
class TemplateAsset {
public:
    // The file's stem and the key in Impl::templates. RemapTemplate finds the live counterpart of
    // a template by this name, since addresses differ between two databases.
    std::string name;
    // Relative to the data folder, like every path in errors. It labels problems found in this
    // tree and is the target when another file links to the template.
    std::string file;
    // BuildNode reads this tree afresh for each instance, so replacing it in AdoptChanges affects
    // later instances while objects already built stay as they are.
    json root;
};

namespace {

// Not owned. It is null when no database is alive, which the free functions at the end of the file
// test for before they instantiate anything.
AssetDatabase* g_current = nullptr;
// Every live database in construction order: the current one is the newest, whatever order earlier
// ones are destroyed in.
std::vector<AssetDatabase*>& LiveDatabases() {
    // A function-local static is made on first use, so the list exists even for a database
    // constructed during static initialisation.
    static std::vector<AssetDatabase*> databases;
    return databases;
}

// Objects and lists nested deeper than this are refused: no data of the game needs more, and the
// readers walk nested values by recursion.
constexpr int kMaxJsonDepth = 64;

// A type of its own, so that the depth limit can be told apart from the errors the JSON library
// throws.
struct TooDeep {};

// On failure one error is added for the file and the result is false; callers then leave the file
// out and go on, so a single broken file does not hide problems in the others.
bool ParseJson(const std::string& file, const std::string& text, json& out, DataErrors& errors) {
    try {
        out = json::parse(text, [](int depth, json::parse_event_t, json&) {
            // Returning false from this callback would merely drop the value and let the parse
            // continue; throwing ends it at the first value that is too deep.
            if (depth > kMaxJsonDepth)
                throw TooDeep{};
            // True keeps the value as parsed; the callback is there for its depth argument alone.
            return true;
        });
        return true;
    } catch (const TooDeep&) {
        errors.Add(file, "", "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return false;
    } catch (const json::out_of_range&) {
        errors.Add(file, "", "holds a number beyond the range of a double");
        return false;
    } catch (const json::parse_error& e) {
        // Turn the byte offset into a line number for the designer.
        const std::size_t at = std::min<std::size_t>(e.byte, text.size());
        const long line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        errors.Add(file, "", "not valid JSON near line " + std::to_string(line));
        return false;
    }
}

// The flag says that the key is present, not that its value was readable: a malformed rotation is
// reported, sets the flag and yields identity. Without the key the flag stays false, and the
// caller must leave the object's rotation alone.
Quaternion ReadRotation(const json& node, ReadContext& ctx, const std::string& path, bool& has) {
    has = false;
    float v[4];
    if (node.contains("rotation")) {
        has = true;
        // The four-number form is tried first and the Euler form next, so the count of numbers
        // picks the meaning. Four numbers need not have unit length: [0, 0, 0, 2] becomes [0, 0,
        // 0, 1].
        if (ReadFloats(node["rotation"], v, 4))
            return Quaternion(v[0], v[1], v[2], v[3]).Normalized();
        if (ReadFloats(node["rotation"], v, 3))
            return Quaternion::Euler(v[0], v[1], v[2]);
        ctx.Error(JoinPath(path, "rotation"), "expected [x, y, z, w] or Euler angles [x, y, z]");
    }
    return Quaternion::Identity();
}

// BuildNode reports a key that is not in this list, so a key that one of its helpers starts to
// read must be added here as well.
const std::vector<std::string> kObjectKeys = {"name",       "active",   "position", "rotation", "scale",
                                              "components", "children", "template", "set"};

}  // namespace

// Holds the parsed trees and the mode of the build in progress. The check functions set dryRun,
// quiet and treeErrors around a build and put them back afterwards. treeErrors points at the
// caller's list, so it must be null again before the caller's list goes away; while it is null,
// problems go to runtimeErrors.
struct AssetDatabase::Impl {
    // Held by pointer and updated in place: asset fields can refer to a TemplateAsset by address,
    // and that address has to stay good when the map grows or a reload brings a new tree.
    std::unordered_map<std::string, std::unique_ptr<TemplateAsset>> templates;
    std::unordered_map<std::string, std::string> sceneFiles;  // name -> file
    // Each scene as read at load: the checks and every load of the scene build from it, instead of
    // reading and parsing the file again each time.
    std::unordered_map<std::string, json> sceneDocs;  // file -> document
    // While set, Build and Instantiate create objects, read fields and resolve references, but do
    // not call World::EndBuild.
    bool dryRun = false;
    bool quiet = false;                // a check's second build: its errors were logged by the first
    DataErrors* treeErrors = nullptr;  // where tree problems go while building
    DataErrors runtimeErrors;  // problems met while the game runs (already checked data never has any)
};

// Registers the database and reads nothing; LoadAll does the reading. From here on Current()
// returns this one, even if an older database is still in use.
AssetDatabase::AssetDatabase(std::string dataDir)
    : _impl(std::make_unique<Impl>()), _dataDir(std::move(dataDir)) {
    LiveDatabases().push_back(this);
    g_current = this;
}

// With A, B and C made in that order, destroying B leaves C current, and destroying C after that
// makes A current again.
AssetDatabase::~AssetDatabase() {
    std::erase(LiveDatabases(), this);
    g_current = LiveDatabases().empty() ? nullptr : LiveDatabases().back();
}

AssetDatabase* AssetDatabase::Current() {
    return g_current;
}

// Looks among config assets alone; templates and scenes have maps of their own, so they may share
// a name with an asset. Null when there is none, and the database keeps ownership.
Asset* AssetDatabase::Find(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

// The pointer stays good across AdoptChanges, which refills the same TemplateAsset instead of
// replacing it.
const TemplateAsset* AssetDatabase::FindTemplate(const std::string& name) const {
    auto it = _impl->templates.find(name);
    return it == _impl->templates.end() ? nullptr : it->second.get();
}

namespace {
// A JSON file found below the data folder, and its path relative to the folder.
struct FoundFile {
    fs::path path;
    std::string rel;
};

// Every JSON file below the data folder, in path order. A link is refused: it could lead out of the
// folder, and the shipped data holds only its own files.
std::vector<FoundFile> FindJsonFiles(const std::string& dataDir, DataErrors& errors) {
    std::vector<fs::path> files;
    std::error_code walkError;
    // The error-code forms keep an unreadable folder from throwing. An error ends the walk and is
    // reported below, while the files found up to then are still returned.
    for (fs::recursive_directory_iterator it(dataDir, walkError), end; !walkError && it != end;
         it.increment(walkError)) {
        std::error_code linkError;
        // Skipping the entry is enough for a linked folder too, because the iterator does not
        // follow directory links unless asked to.
        if (it->is_symlink(linkError)) {
            errors.Add(fs::relative(it->path(), dataDir).generic_string(), "",
                       "is a link; the data folder holds only real files");
            continue;
        }
        std::error_code kindError;
        // The comparison is case-sensitive: "axe.json" is taken, "axe.JSON" is not.
        if (it->is_regular_file(kindError) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    if (walkError)
        errors.Add(dataDir, "", "cannot be read (" + walkError.message() + ")");
    // The order of a directory walk is unspecified. Sorting makes the load order, the order of
    // errors and the winner among files of the same name equal on every run.
    std::sort(files.begin(), files.end());
    std::vector<FoundFile> found;
    found.reserve(files.size());
    for (fs::path& p : files) {
        // The walk's paths start with the data folder as given, so the relative name is textual;
        // fs::relative would resolve both paths on disk, for each file (a tenth of start-up).
        fs::path relative = p.lexically_relative(dataDir);
        // An empty result, or one that climbs out with "..", means the two paths could not be
        // matched as text, so this file pays for the lookup on disk.
        if (relative.empty() || *relative.begin() == "..")
            relative = fs::relative(p, dataDir);
        // The generic form uses '/' on every platform, which the "templates/" and "scenes/" tests
        // in LoadAll depend on. The relative path is worked out before p is moved from.
        found.push_back({std::move(p), relative.generic_string()});
    }
    return found;
}
}  // namespace

// One parsed file on its way through LoadAll. AddTemplate and AddScene move the document out,
// while a config asset's document must survive until its fields are read in the second pass.
struct AssetDatabase::DataFile {
    std::string rel;
    // The stem without folders: "templates/props/crate.json" and "templates/crate.json" are both
    // "crate", and the second of them is refused.
    std::string name;
    json doc;
};

// The position in _buildList is the scene's build index, so file order matters. An entry that is
// not a string is reported and takes no index.
void AssetDatabase::ReadBuildList(const DataFile& file, DataErrors& errors) {
    const json& doc = file.doc;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        errors.Add(file.rel, "scenes", "expected a list of scene names");
        return;
    }
    for (std::size_t i = 0; i < doc["scenes"].size(); ++i) {
        if (!doc["scenes"][i].is_string()) {
            errors.Add(file.rel, "scenes[" + std::to_string(i) + "]", "expected a scene name");
            continue;
        }
        _buildList.push_back(doc["scenes"][i].get<std::string>());
    }
}

// The first file in path order keeps the name. The tree is stored without looking inside it;
// CheckTrees finds its problems by building it. The document is moved out, so the caller must not
// read it afterwards.
void AssetDatabase::AddTemplate(DataFile& file, DataErrors& errors) {
    if (_impl->templates.count(file.name)) {
        errors.Add(file.rel, "", "a second template named \"" + file.name + "\"");
        return;
    }
    auto t = std::make_unique<TemplateAsset>();
    t->name = file.name;
    t->file = file.rel;
    t->root = std::move(file.doc);
    _impl->templates[file.name] = std::move(t);
}

// The two maps must be filled together: Build goes from the scene's name to its file, and from the
// file to its document.
void AssetDatabase::AddScene(DataFile& file, DataErrors& errors) {
    if (_impl->sceneFiles.count(file.name)) {
        errors.Add(file.rel, "", "a second scene named \"" + file.name + "\"");
        return;
    }
    _impl->sceneFiles[file.name] = file.rel;
    _impl->sceneDocs[file.rel] = std::move(file.doc);
}

// Makes the object with its fields still at their defaults and registers it by name, so that any
// other asset can already refer to it when fields are read. Null means that the problem was
// reported and there is nothing to fill in later.
Asset* AssetDatabase::AddConfigAsset(const DataFile& file, DataErrors& errors) {
    const json& doc = file.doc;
    if (!doc.is_object() || !doc.contains("$type") || !doc["$type"].is_string()) {
        errors.Add(file.rel, "$type", "expected the name of a config type");
        return nullptr;
    }
    const std::string typeName = doc["$type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    // The registry holds component types as well, so finding the name is not enough; the category
    // keeps a component from being loaded as an asset.
    if (!type || type->category != TypeCategory::Asset || !type->createAsset) {
        errors.Add(file.rel, "$type", "unknown config type \"" + typeName + "\"");
        return nullptr;
    }
    if (_byName.count(file.name)) {
        errors.Add(
            file.rel, "",
            "a second config asset named \"" + file.name + "\" (names are unique across the data folder)");
        return nullptr;
    }
    std::unique_ptr<Asset> asset = type->createAsset();
    asset->SetIdentity(file.name, file.rel);
    Asset* made = asset.get();
    // The map points at the object and _assets owns it. Moving the unique_ptr into the vector does
    // not move the object, so this pointer stays good.
    _byName[file.name] = made;
    _assets.push_back(std::move(asset));
    return made;
}

// Works in passes: make everything, read the fields, let assets check themselves, then compare the
// build list with the scenes found. Problems are gathered rather than stopping the load. It adds
// to what the database holds and clears nothing, so it is meant for a freshly made database.
// Object trees are not built here; that is CheckTrees.
void AssetDatabase::LoadAll(DataErrors& errors) {
    if (!fs::is_directory(_dataDir)) {
        errors.Add(_dataDir, "", "the data folder does not exist");
        return;
    }
    // Every file first: the build list, templates and scenes are kept as read, config assets are
    // made with their fields unread.
    struct Pending {
        DataFile file;
        // Not owned; the object already belongs to _assets.
        Asset* asset;
    };
    std::vector<Pending> pending;
    bool hasBuildList = false;
    for (const FoundFile& found : FindJsonFiles(_dataDir, errors)) {
        DataFile file{found.rel, found.path.stem().string(), json()};
        std::string text;
        if (!ReadFile(found.path.string(), text)) {
            errors.Add(file.rel, "", "cannot be read");
            continue;
        }
        // Noted before parsing, so a file with a syntax error still counts as read, and
        // ChangedFiles will see when its text changes.
        NoteTextRead(file.rel, text);
        if (!ParseJson(file.rel, text, file.doc, errors))
            continue;
        // The place of a file decides its kind. rfind with position 0 tests for a prefix:
        // "scenes/cave.json" is a scene, but "old/scenes/cave.json" is not and falls through to
        // the config assets.
        if (file.rel == "build.json") {
            hasBuildList = true;
            ReadBuildList(file, errors);
        } else if (file.rel.rfind("templates/", 0) == 0) {
            AddTemplate(file, errors);
        } else if (file.rel.rfind("scenes/", 0) == 0) {
            AddScene(file, errors);
        } else if (Asset* asset = AddConfigAsset(file, errors)) {
            pending.push_back({std::move(file), asset});
        }
    }

    // Fields second, so that references between assets resolve whatever the file order.
    for (auto& p : pending) {
        // The last member, the list for object references, is null because a config asset has no
        // object tree in which a path could be resolved.
        ReadContext ctx{this, p.file.rel, &errors, nullptr};
        // This lookup finds a type: AddConfigAsset accepted the same "$type" before the file was
        // put on the pending list.
        const TypeInfo* type = TypeRegistry::Instance().Find(p.file.doc["$type"].get<std::string>());
        ReadFields(*type, p.asset, p.file.doc, ctx, "", true);
    }
    // Then what each asset checks once everything is linked.
    for (auto& p : pending) {
        const std::string file = p.file.rel;
        p.asset->OnLoaded(
            [&](const std::string& field, const std::string& problem) { errors.Add(file, field, problem); });
    }
    _hasBuildFile = hasBuildList;
    // Has to wait until the walk is over: "build.json" sorts before the scenes folder, so no scene
    // was known when the list was read.
    for (std::size_t i = 0; i < _buildList.size(); ++i)
        if (!_impl->sceneFiles.count(_buildList[i]))
            errors.Add("build.json", "scenes[" + std::to_string(i) + "]",
                       "no scene file scenes/" + _buildList[i] + ".json");
}

// Reads one asset without adding it to the database, so the caller owns the result and Find will
// not return it. References in its fields are read against this database. Null is returned for
// text that does not parse or has no usable type; wrong fields still give an object, so the caller
// must look at errors as well.
std::unique_ptr<Asset> AssetDatabase::LoadAssetFromText(const std::string& fileLabel,
                                                        const std::string& jsonText, DataErrors& errors) {
    json doc;
    if (!ParseJson(fileLabel, jsonText, doc, errors))
        return nullptr;
    if (!doc.is_object() || !doc.contains("$type") || !doc["$type"].is_string()) {
        errors.Add(fileLabel, "$type", "expected the name of a config type");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(doc["$type"].get<std::string>());
    if (!type || !type->createAsset) {
        errors.Add(fileLabel, "$type", "unknown config type \"" + doc["$type"].get<std::string>() + "\"");
        return nullptr;
    }
    std::unique_ptr<Asset> asset = type->createAsset();
    asset->SetIdentity(fs::path(fileLabel).stem().string(), fileLabel);
    ReadContext ctx{this, fileLabel, &errors, nullptr};
    ReadFields(*type, asset.get(), doc, ctx, "", true);
    asset->OnLoaded(
        [&](const std::string& field, const std::string& problem) { errors.Add(fileLabel, field, problem); });
    return asset;
}

// Gives -1 for a scene that is not listed, and the first position if a name is listed twice.
// CheckTrees and BuildForCheck pass the -1 on for unlisted scenes.
int AssetDatabase::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < _buildList.size(); ++i)
        if (_buildList[i] == name)
            return static_cast<int>(i);
    return -1;
}

// The reverse of BuildIndexOf. With the list "menu", "cave", index 1 gives "cave", while 2 and -1
// give an empty string.
std::string AssetDatabase::NameAt(int buildIndex) const {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= _buildList.size())
        return {};
    return _buildList[static_cast<std::size_t>(buildIndex)];
}

namespace {

// Builds object trees of scenes and templates.
class TreeBuilder {
public:
    // Keeps references only, so the world, database and error list must outlive it. Callers use
    // one builder per build, followed by ResolveRefs once the tree is complete.
    TreeBuilder(World& world, AssetDatabase& db, DataErrors& errors)
        : _world(world), _db(db), _errors(errors) {}

    // Builds one object node (and its subtree) under parent; refs are queued on `refs`.
    GameObject* BuildNode(const json& node, Transform* parent, const std::string& file,
                          const std::string& path, std::vector<PendingObjectRef>& refs,
                          std::vector<GameObject*>* roots) {
        ReadContext ctx{&_db, file, &_errors, &refs};
        if (!node.is_object()) {
            ctx.Error(path, "expected an object");
            return nullptr;
        }
        // An unknown key is reported, yet the object is still built, so that the rest of its
        // subtree is checked in the same run.
        for (auto it = node.begin(); it != node.end(); ++it)
            if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
                ctx.Error(JoinPath(path, it.key()), "unknown key of a scene object");
        // The order from here on matters. A template instance first gets everything its template
        // gives; then this node's pose is written over it, its own components are added, and "set"
        // is applied last among the fields, when the components it names exist.
        GameObject* object = node.contains("template")
                                 ? BuildTemplateInstance(node, parent, file, path, ctx, roots)
                                 : CreateObject(node, parent, path, ctx);
        // The reason was already reported by the helper. The node's components and children are
        // left out with it, as there is no object to hold them.
        if (!object)
            return nullptr;
        if (roots && !parent)
            roots->push_back(object);
        ReadPose(*object, node, ctx, path);
        ReadComponents(*object, node, ctx, path);
        ApplyOverrides(*object, node, ctx, path);
        BuildChildren(*object, node, ctx, file, path, refs);
        return object;
    }

private:
    // The node's template, built under parent with its own references resolved against its root.
    GameObject* BuildTemplateInstance(const json& node, Transform* parent, const std::string& file,
                                      const std::string& path, ReadContext& ctx,
                                      std::vector<GameObject*>* roots) {
        if (!node["template"].is_string()) {
            ctx.Error(JoinPath(path, "template"), "expected the name of a template");
            return nullptr;
        }
        const std::string name = node["template"].get<std::string>();
        const TemplateAsset* t = _db.FindTemplate(name);
        if (!t) {
            ctx.Error(JoinPath(path, "template"), "no template named \"" + name + "\"");
            return nullptr;
        }
        // Counts templates nested within templates and refuses the 33rd level, which ends the
        // recursion when a template includes itself, directly or through others. Both ways out
        // lower the count again, so siblings start from the same depth.
        if (++_depth > 32) {
            ctx.Error(JoinPath(path, "template"), "templates include each other");
            --_depth;
            return nullptr;
        }
        // Recorded before the template is built, so the link is known even if building it fails.
        // CheckBuildList needs such links to follow scene loads through templates.
        _db.NoteFileLink(file, t->file);
        std::vector<PendingObjectRef> innerRefs;
        GameObject* object = BuildNode(t->root, parent, t->file, "", innerRefs, roots);
        --_depth;
        if (!object)
            return nullptr;
        // Resolved now, before the outer node renames the object or adds children, so paths
        // written in the template see the tree as the template describes it. They use a list of
        // their own because they start at the template's root, not at the outer scene's.
        ResolveRefs(innerRefs, object, nullptr, t->file);
        return object;
    }

    // A plain object of the node's name under parent (a root starts a build of its own).
    GameObject* CreateObject(const json& node, Transform* parent, const std::string& path, ReadContext& ctx) {
        // Used when the name is absent, and also when it is not a string, which is reported but
        // does not stop the object from being made.
        std::string name = "GameObject";
        if (node.contains("name")) {
            if (node["name"].is_string())
                name = node["name"].get<std::string>();
            else
                ctx.Error(JoinPath(path, "name"), "expected a string");
        }
        GameObject* object = _world.CreateObject(name, parent);
        // Called as soon as a root exists, before any component is attached. Build and Instantiate
        // close it with EndBuild, except in a dry run.
        if (!parent)
            _world.BeginBuild(*object);
        return object;
    }

    // Name, active flag and local pose (for a template instance, these override the template's root).
    void ReadPose(GameObject& object, const json& node, ReadContext& ctx, const std::string& path) {
        // A plain object got its name in CreateObject; only a template instance still carries the
        // name from its template's root here.
        if (node.contains("name") && node.contains("template") && node["name"].is_string())
            object.SetName(node["name"].get<std::string>());
        // As with the other keys, absence means leaving the object as it is, so an instance keeps
        // the flag its template set.
        if (node.contains("active")) {
            if (node["active"].is_boolean())
                object.SetActive(node["active"].get<bool>());
            else
                ctx.Error(JoinPath(path, "active"), "expected true or false");
        }
        float v[3];
        if (node.contains("position")) {
            if (ReadFloats(node["position"], v, 3))
                object.transform().SetLocalPosition({v[0], v[1], v[2]});
            else
                ctx.Error(JoinPath(path, "position"), "expected [x, y, z]");
        }
        bool hasRotation = false;
        const Quaternion rotation = ReadRotation(node, ctx, path, hasRotation);
        // Without this test the identity returned for a missing key would wipe out the rotation of
        // a template's root.
        if (hasRotation)
            object.transform().SetLocalRotation(rotation);
        if (node.contains("scale")) {
            if (ReadFloats(node["scale"], v, 3))
                object.transform().SetLocalScale({v[0], v[1], v[2]});
            else
                ctx.Error(JoinPath(path, "scale"), "expected [x, y, z]");
        }
    }

    // On a template instance these are added to the components the template brought. A bad entry
    // is reported and the following ones are still read.
    void ReadComponents(GameObject& object, const json& node, ReadContext& ctx, const std::string& path) {
        if (!node.contains("components"))
            return;
        const json& comps = node["components"];
        if (!comps.is_array()) {
            ctx.Error(JoinPath(path, "components"), "expected a list");
            return;
        }
        for (std::size_t i = 0; i < comps.size(); ++i)
            AddComponent(object, comps[i], ctx, JoinPath(path, "components[" + std::to_string(i) + "]"));
    }

    // Field overrides on components of a template instance: {"TypeName": {field: value}}.
    void ApplyOverrides(GameObject& object, const json& node, ReadContext& ctx, const std::string& path) {
        if (!node.contains("set"))
            return;
        const json& set = node["set"];
        if (!set.is_object()) {
            ctx.Error(JoinPath(path, "set"), "expected an object of component types");
            return;
        }
        for (auto it = set.begin(); it != set.end(); ++it) {
            const std::string fieldPath = JoinPath(path, "set." + it.key());
            Component* target = nullptr;
            // The search runs on after a match, so with two components of the same type the last
            // one attached receives the values.
            for (auto& c : object.components())
                if (c->TypeName() == it.key())
                    target = c.get();
            if (!target || !it.value().is_object()) {
                ctx.Error(fieldPath, "no component of that type on the object");
                continue;
            }
            const TypeInfo* type = TypeRegistry::Instance().Find(it.key());
            ctx.owner = &object;
            ReadFields(*type, target, it.value(), ctx, fieldPath, false);
        }
    }

    // Children add to the same reference list as their parent, so a path can reach any part of the
    // tree once it is complete. They pass no roots list, since only top-level objects belong
    // there. A child that fails is reported and its siblings are still built.
    void BuildChildren(GameObject& object, const json& node, ReadContext& ctx, const std::string& file,
                       const std::string& path, std::vector<PendingObjectRef>& refs) {
        if (!node.contains("children"))
            return;
        const json& children = node["children"];
        if (!children.is_array()) {
            ctx.Error(JoinPath(path, "children"), "expected a list");
            return;
        }
        for (std::size_t i = 0; i < children.size(); ++i)
            BuildNode(children[i], &object.transform(), file,
                      JoinPath(path, "children[" + std::to_string(i) + "]"), refs, nullptr);
    }

public:
    void AddComponent(GameObject& object, const json& j, ReadContext& ctx, const std::string& path) {
        if (!j.is_object() || !j.contains("$type") || !j["$type"].is_string()) {
            ctx.Error(JoinPath(path, "$type"), "expected the name of a component type");
            return;
        }
        const std::string typeName = j["$type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type || type->category != TypeCategory::Component || !type->createComponent) {
            ctx.Error(JoinPath(path, "$type"), "unknown component type \"" + typeName + "\"");
            return;
        }
        std::unique_ptr<Component> component = type->createComponent();
        // Kept because ownership passes to the object on the next line, while the fields are read
        // after that.
        Component* raw = component.get();
        object.AttachComponent(std::move(component));
        // Queued object references carry their owner, and ResolveRefs starts from it for "." and
        // "./" paths; a stale owner would resolve them from the wrong object.
        ctx.owner = &object;
        ReadFields(*type, raw, j, ctx, path, true);
    }

    // Resolves paths against the template root, or the scene's roots (first segment names a root).
    void ResolveRefs(std::vector<PendingObjectRef>& refs, GameObject* root,
                     const std::vector<GameObject*>* roots, const std::string& file) {
        // Runs after the tree is built, because a path may name an object that comes later in the
        // file. An empty path or "." is the owner itself, "./Handle" starts below the owner, and
        // other paths start at the template's root or among the scene's roots.
        for (auto& r : refs) {
            GameObject* target = nullptr;
            if (r.path == "." || r.path.empty()) {
                target = r.owner;
            } else if (r.path.rfind("./", 0) == 0) {
                Transform* t = r.owner->transform().Find(r.path.substr(2));
                target = t ? &t->gameObject() : nullptr;
            } else if (root) {
                // The search starts below the root, so a path inside a template leaves out the
                // root's own name: "Door/Handle" means a child Door of the root.
                Transform* t = root->transform().Find(r.path);
                target = t ? &t->gameObject() : nullptr;
            } else if (roots) {
                const std::size_t slash = r.path.find('/');
                // For "Door/Handle" this is "Door", and "Handle" is searched below that root.
                // Without a slash, substr up to npos gives the whole path, so the root itself is
                // the target.
                const std::string first = r.path.substr(0, slash);
                for (GameObject* candidate : *roots) {
                    if (candidate->name() != first)
                        continue;
                    if (slash == std::string::npos) {
                        target = candidate;
                    } else {
                        Transform* t = candidate->transform().Find(r.path.substr(slash + 1));
                        target = t ? &t->gameObject() : nullptr;
                    }
                    // The first root of that name decides. If the rest of the path is not found
                    // below it, a later root with the same name is not tried.
                    break;
                }
            }
            if (!target) {
                _errors.Add(file, r.fieldPath, "no object at \"" + r.path + "\"");
                continue;
            }
            // Writes through the stored address of the field, so the component must not have been
            // moved or destroyed since its fields were read. False means that the object exists
            // but does not have what the field refers to.
            if (!r.field->assignObject(r.address, target)) {
                _errors.Add(file, r.fieldPath,
                            "the object at \"" + r.path + "\" has no " +
                                (r.field->target ? r.field->target->name : std::string("such component")));
            }
        }
        // The entries hold raw addresses into components, so none are kept once they have been
        // used.
        refs.clear();
    }

private:
    World& _world;
    AssetDatabase& _db;
    DataErrors& _errors;
    // How many templates enclose the node being built; back at 0 after each top-level node.
    int _depth = 0;
};

}  // namespace

// Fills a world with the scene's objects. Problems in single nodes are reported and the rest is
// built, so the world may receive a scene with parts left out.
void AssetDatabase::Build(World& world, Scene& scene) {
    auto it = _impl->sceneFiles.find(scene.name());
    DataErrors& errors = _impl->treeErrors ? *_impl->treeErrors : _impl->runtimeErrors;
    if (it == _impl->sceneFiles.end()) {
        errors.Add("scenes/" + scene.name() + ".json", "", "missing");
        return;
    }
    const std::string file = it->second;
    // Declared outside the branch because parsed may point at it for the rest of the function.
    json read;
    const json* parsed = nullptr;
    if (auto kept = _impl->sceneDocs.find(file); kept != _impl->sceneDocs.end()) {
        parsed = &kept->second;
    } else {
        std::string text;
        if (!ReadFile(PathOf(file), text) || !ParseJson(file, text, read, errors))
            return;
        parsed = &read;
    }
    const json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        errors.Add(file, "objects", "expected a list of scene objects");
        return;
    }
    // The error list may already hold entries from earlier builds; the loop below starts here so
    // that those are not logged again. With 3 old errors and 2 new ones it logs entries 3 and 4.
    const std::size_t before = errors.size();
    TreeBuilder builder(world, *this, errors);
    std::vector<GameObject*> roots;
    std::vector<PendingObjectRef> refs;
    for (std::size_t i = 0; i < doc["objects"].size(); ++i)
        builder.BuildNode(doc["objects"][i], nullptr, file, "objects[" + std::to_string(i) + "]", refs,
                          &roots);
    // Waits until all top-level objects exist, so that the first can refer to the last.
    builder.ResolveRefs(refs, nullptr, &roots, file);
    for (std::size_t i = before; i < errors.size() && !_impl->quiet; ++i)
        Log::Error(errors.lines()[i]);
    if (_impl->dryRun)
        return;
    world.EndBuild(roots);
}

// Builds in the current world and returns the root, or null when there is no world or the root
// node itself cannot be built. Problems further down are reported but still return a tree. Without
// a pose the root keeps the one written in the template.
GameObject* AssetDatabase::Instantiate(const TemplateAsset& asset, Transform* parent,
                                       const TemplatePose* pose) {
    World* world = World::Current();
    if (!world)
        return nullptr;
    DataErrors& errors = _impl->treeErrors ? *_impl->treeErrors : _impl->runtimeErrors;
    const std::size_t before = errors.size();
    TreeBuilder builder(*world, *this, errors);
    std::vector<PendingObjectRef> refs;
    // Built detached, then parented, so the whole tree is set up together.
    GameObject* root = builder.BuildNode(asset.root, nullptr, asset.file, "", refs, nullptr);
    if (!root)
        return nullptr;
    // Done while the tree is still detached and unposed, so the paths depend on nothing but the
    // template.
    builder.ResolveRefs(refs, root, nullptr, asset.file);
    for (std::size_t i = before; i < errors.size() && !_impl->quiet; ++i)
        Log::Error(errors.lines()[i]);
    if (parent)
        root->transform().SetParent(parent, false);
    // Placed before setup, so that components see their pose when created.
    if (pose && pose->worldSpace) {
        // A world pose has to be set after SetParent, because the local values that produce it
        // depend on the parent.
        root->transform().SetPosition(pose->position);
        root->transform().SetRotation(pose->rotation);
    } else if (pose) {
        root->transform().SetLocalPosition(pose->position);
        root->transform().SetLocalRotation(pose->rotation);
    }
    if (!_impl->dryRun)
        world->EndBuild(*root);
    return root;
}

// Run this after LoadAll and CheckTrees: links from scenes to templates are noted while trees are
// built, and without them a loop that passes through a template would be missed.
void AssetDatabase::CheckBuildList(DataErrors& errors) const {
    if (!_hasBuildFile)
        errors.Add("build.json", "", "missing: it lists the scenes of the game");
    else if (_buildList.empty())
        errors.Add("build.json", "scenes", "lists no scenes");
    for (const FileUse& use : _sceneUses)
        if (std::find(_buildList.begin(), _buildList.end(), use.path) == _buildList.end())
            errors.Add(use.file, use.field, "no scene \"" + use.path + "\" in build.json");
    // Joins scene loads with plain file links. If scene A contains template T, and a field of T
    // loads scene A, the link from A to T and the load from T to A close a loop. Scenes without a
    // file are left out, as there is nothing to follow.
    SceneLoadGraph graph;
    for (const FileUse& use : _sceneUses)
        if (auto it = _impl->sceneFiles.find(use.path); it != _impl->sceneFiles.end())
            graph.AddSceneLoad(use.file, use.field, it->second);
    for (const FileUse& link : _fileLinks)
        graph.AddUse(link.file, link.path);
    for (const SceneLoadGraph::Loop& loop : graph.FindLoops()) {
        std::string chain;
        for (const std::string& file : loop.files)
            chain += (chain.empty() ? "" : " -> ") + file;
        errors.Add(
            loop.file, loop.field,
            "the scene it loads leads back here (" + chain + "), so the scenes would load without end");
    }
    _linksChecked = true;
}

// Builds every template and every scene in a scratch world as a dry run, which exercises the same
// code as the game does. As a side effect it records the file links that CheckBuildList uses.
void AssetDatabase::CheckTrees(DataErrors& errors) {
    World scratch;
    scratch.SetSceneBuilder(this);
    _impl->dryRun = true;
    _impl->treeErrors = &errors;
    std::vector<std::string> names;
    for (const auto& [name, t] : _impl->templates)
        names.push_back(name);
    // The map has no stable order; sorting gives the same order of errors on each run.
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        Instantiate(*_impl->templates[name], nullptr);
    std::vector<std::string> scenes;
    for (const auto& [name, file] : _impl->sceneFiles)
        scenes.push_back(name);
    std::sort(scenes.begin(), scenes.end());
    for (const auto& name : scenes) {
        Scene scene(name, BuildIndexOf(name));
        Build(scratch, scene);
    }
    _impl->dryRun = false;
    // Reset because it points at the caller's list, which may be gone by the next build.
    _impl->treeErrors = nullptr;
    scratch.Clear();
}

// Keeps a hash instead of the text, as ChangedFiles only asks whether two texts are equal.
// std::hash need not give the same value in another run of the program, so these values must not
// be stored on disk. Reading a path again replaces its entry.
void AssetDatabase::NoteTextRead(const std::string& path, const std::string& text) const {
    _sourceHashes[path] = std::hash<std::string>{}(text);
}

// Gives added, altered and removed files. If this database read a and b, and the newer one read an
// altered a and a new c, the result is a, b, c. The second loop adds only paths the newer one
// lacks, so no path appears twice.
std::vector<std::string> AssetDatabase::ChangedFiles(const AssetDatabase& newer) const {
    std::vector<std::string> out;
    for (const auto& [path, hash] : newer._sourceHashes) {
        auto it = _sourceHashes.find(path);
        if (it == _sourceHashes.end() || it->second != hash)
            out.push_back(path);
    }
    for (const auto& [path, hash] : _sourceHashes)
        if (!newer._sourceHashes.count(path))
            out.push_back(path);
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// Carries the live database through the untyped context pointer that the remap functions receive.
struct AdoptContext {
    AssetDatabase* live;
};

// Turns a reference into the newer database into the live asset of the same name; copied as it is,
// the pointer would dangle once the newer database is destroyed. The argument must not be null.
// The result is null if the live database has no such asset.
Asset* RemapAsset(const Asset* from, void* context) {
    return static_cast<AdoptContext*>(context)->live->Find(from->name());
}

const TemplateAsset* RemapTemplate(const TemplateAsset* from, void* context) {
    return static_cast<AdoptContext*>(context)->live->FindTemplate(from->name);
}

}  // namespace

// Moves the listed files' content from a freshly loaded database into this one and leaves the
// newer one untouched. Objects keep their addresses, so references held elsewhere see the new
// values. For a file that was removed only its hash is dropped; the asset, template or scene made
// from it stays.
void AssetDatabase::AdoptChanges(const AssetDatabase& newer, const std::vector<std::string>& files,
                                 AdoptResult& result) {
    std::set<std::string> changed(files.begin(), files.end());
    // A text a field reads belongs to the assets whose fields name it.
    std::set<std::string> assetFiles;
    for (const std::string& file : changed)
        if (fs::path(file).extension() == ".json")
            assetFiles.insert(file);
    for (const FileUse& use : newer._textUses)
        if (changed.count(use.path))
            assetFiles.insert(use.file);

    // Templates and scenes first, so that assets naming a new template find it.
    for (const std::string& file : assetFiles) {
        const std::string name = fs::path(file).stem().string();
        if (file.rfind("templates/", 0) == 0) {
            const TemplateAsset* fresh = newer.FindTemplate(name);
            // The name may belong to another file in the newer database, when two files share a
            // stem; only the file that supplied the template counts.
            if (!fresh || fresh->file != file)
                continue;
            auto& slot = _impl->templates[name];
            if (!slot)
                slot = std::make_unique<TemplateAsset>();
            slot->name = name;
            slot->file = file;
            // A copy, because the newer database is const and keeps its own tree.
            slot->root = fresh->root;
        } else if (file.rfind("scenes/", 0) == 0) {
            auto doc = newer._impl->sceneDocs.find(file);
            if (doc == newer._impl->sceneDocs.end())
                continue;
            _impl->sceneFiles[name] = file;
            _impl->sceneDocs[file] = doc->second;
        } else if (file == "build.json") {
            if (newer._buildList != _buildList)
                result.notApplied.push_back("build.json: the list of scenes takes effect at the next start");
        }
    }

    // New assets next, so that changed ones can refer to them.
    struct Pair {
        Asset* live;
        const Asset* fresh;
        const TypeInfo* type;
    };
    std::vector<Pair> pairs;
    for (const auto& fresh : newer._assets) {
        if (!assetFiles.count(fresh->path()))
            continue;
        // Through plain references: typeid of a smart pointer's dereference counts as a side effect.
        const Asset& freshAsset = *fresh;
        // typeid on a reference to a polymorphic object gives its actual class, so the type found
        // is the derived one whose fields must be copied.
        const TypeInfo* type = TypeRegistry::Instance().Find(TypeRegistry::NameOf(typeid(freshAsset)));
        if (!type || !type->createAsset)
            continue;
        Asset* live = Find(fresh->name());
        // An existing object cannot change its class, and replacing it would break pointers to it,
        // so it stays with its old values.
        if (live && typeid(*live) != typeid(freshAsset)) {
            result.notApplied.push_back(fresh->path() + ": a new type; it takes effect at the next start");
            continue;
        }
        if (!live) {
            std::unique_ptr<Asset> made = type->createAsset();
            made->SetIdentity(fresh->name(), fresh->path());
            live = made.get();
            // Registered before any fields are copied, so that RemapAsset finds new assets no
            // matter which of the changed ones is copied first.
            _byName[fresh->name()] = live;
            _assets.push_back(std::move(made));
        }
        pairs.push_back({live, fresh.get(), type});
    }
    AdoptContext context{this};
    const CopyRemap remap{RemapAsset, RemapTemplate, &context};
    for (const Pair& pair : pairs) {
        CopyFields(*pair.type, pair.live, pair.fresh, &remap);
        // The name is the same, but the path may differ if the file was moved to another folder.
        pair.live->SetIdentity(pair.fresh->name(), pair.fresh->path());
        result.assets.push_back(pair.live);
    }
    // Derived values are worked out again from the new fields (the check already passed them).
    for (const Pair& pair : pairs)
        pair.live->OnLoaded([](const std::string&, const std::string&) {});
    // Only the listed files are marked as up to date, so any other difference still shows up in
    // the next ChangedFiles. A file the newer database did not read is forgotten, or it would be
    // listed as removed each time.
    for (const std::string& file : files) {
        auto it = newer._sourceHashes.find(file);
        if (it != newer._sourceHashes.end())
            _sourceHashes[file] = it->second;
        else
            _sourceHashes.erase(file);
    }
}

// Answers from the JSON without building anything. It sees the components written on the
// template's own root, not those of its children or of a template that the root itself includes.
bool AssetDatabase::TemplateRootHas(const TemplateAsset& asset, const std::string& typeName) const {
    const auto components = asset.root.find("components");
    if (components == asset.root.end() || !components->is_array())
        return false;
    for (const json& component : *components)
        if (component.is_object() && component.value("$type", std::string()) == typeName)
            return true;
    return false;
}

void AssetDatabase::NoteTemplateLink(const std::string& from, const TemplateAsset& used) const {
    NoteFileLink(from, used.file);
}

// Builds into the caller's world and leaves the objects there for inspection, without EndBuild and
// without logging. False means there is no such scene; problems in the tree still return true and
// are found in errors.
bool AssetDatabase::BuildForCheck(World& world, const std::string& scene, DataErrors& errors) {
    if (!_impl->sceneFiles.count(scene))
        return false;
    _impl->dryRun = true;
    _impl->quiet = true;
    _impl->treeErrors = &errors;
    Scene built(scene, BuildIndexOf(scene));
    Build(world, built);
    _impl->dryRun = false;
    _impl->quiet = false;
    _impl->treeErrors = nullptr;
    return true;
}

// Uses a TreeBuilder directly because Instantiate would build in the current world, not in the one
// given. Null means an unknown template or a root that could not be built.
GameObject* AssetDatabase::BuildTemplateForCheck(World& world, const std::string& name, DataErrors& errors) {
    const TemplateAsset* asset = FindTemplate(name);
    if (!asset)
        return nullptr;
    _impl->dryRun = true;
    _impl->quiet = true;
    _impl->treeErrors = &errors;
    TreeBuilder builder(world, *this, errors);
    std::vector<PendingObjectRef> refs;
    GameObject* root = builder.BuildNode(asset->root, nullptr, asset->file, "", refs, nullptr);
    if (root)
        builder.ResolveRefs(refs, root, nullptr, asset->file);
    _impl->dryRun = false;
    _impl->quiet = false;
    _impl->treeErrors = nullptr;
    return root;
}

std::vector<std::string> AssetDatabase::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, t] : _impl->templates)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// An empty string stands for an unknown template.
std::string AssetDatabase::TemplateFileOf(const std::string& name) const {
    const TemplateAsset* asset = FindTemplate(name);
    return asset ? asset->file : std::string();
}

std::string AssetDatabase::SceneFileOf(const std::string& scene) const {
    auto it = _impl->sceneFiles.find(scene);
    return it == _impl->sceneFiles.end() ? std::string() : it->second;
}

// Checks text that need not be on disk: templates and assets it names are looked up in this
// database, and the text itself is not kept. The dry run builds in a scratch world, as in
// CheckTrees.
void AssetDatabase::CheckTreeText(const std::string& fileLabel, const std::string& jsonText, bool isScene,
                                  DataErrors& errors) {
    json doc;
    if (!ParseJson(fileLabel, jsonText, doc, errors))
        return;
    World scratch;
    scratch.SetSceneBuilder(this);
    _impl->dryRun = true;
    _impl->treeErrors = &errors;
    if (!isScene) {
        // A temporary that is never added to the database; it has to live only as long as the
        // Instantiate call.
        TemplateAsset asset;
        asset.name = fs::path(fileLabel).stem().string();
        asset.file = fileLabel;
        asset.root = std::move(doc);
        Instantiate(asset, nullptr);
    } else if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        errors.Add(fileLabel, "objects", "expected a list of scene objects");
    } else {
        // Repeats the steps of Build because Build looks the document up by scene name, and this
        // one is not registered.
        TreeBuilder builder(scratch, *this, errors);
        std::vector<GameObject*> roots;
        std::vector<PendingObjectRef> refs;
        for (std::size_t i = 0; i < doc["objects"].size(); ++i)
            builder.BuildNode(doc["objects"][i], nullptr, fileLabel, "objects[" + std::to_string(i) + "]",
                              refs, &roots);
        builder.ResolveRefs(refs, nullptr, &roots, fileLabel);
    }
    _impl->dryRun = false;
    _impl->treeErrors = nullptr;
    scratch.Clear();
}

// Passing no pose leaves the root with the position and rotation from the template file.
GameObject* InstantiateTemplateAsAuthored(const TemplateAsset& asset, Transform* parent) {
    AssetDatabase* db = AssetDatabase::Current();
    return db ? db->Instantiate(asset, parent) : nullptr;
}

// Null when no database or no world is current. The pose lives on the stack, which is enough
// because Instantiate applies it before returning.
GameObject* InstantiateTemplate(const TemplateAsset& asset, Transform* parent, const Vector3& position,
                                const Quaternion& rotation, bool worldSpace) {
    AssetDatabase* db = AssetDatabase::Current();
    if (!db)
        return nullptr;
    const TemplatePose pose{position, rotation, worldSpace};
    return db->Instantiate(asset, parent, &pose);
}

// Lets code that sees TemplateAsset only as a declared name read this member, since the class is
// defined in this file. The reference is good for as long as the asset exists.
const std::string& TemplateName(const TemplateAsset& asset) {
    return asset.name;
}

}  // namespace Engine
