/*
 * Fills the fields of an object from JSON, guided by the object's type description. ReadFields
 * looks up each key, ReadValue picks the reader for the field's kind from kReaders, and the
 * readers of lists and records call back into these two for what they hold. Bad data does not stop
 * the reading: it is reported to the ReadContext with a path such as a.b[2], and reading goes on
 * with the next key or element. Names of assets, templates, scenes and files are also noted in the
 * database, whose later checks use them.
 */
#include "platform/assets/FieldReaders.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Resources.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/TypeRegistry.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace Engine {

// Reads the bytes unchanged (binary mode). False when the file cannot be opened, and out is then
// left alone; an empty file gives true and an empty text.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// A top-level field has an empty base and gets no leading dot; otherwise "a" and "b" give "a.b".
std::string JoinPath(const std::string& base, const std::string& field) {
    return base.empty() ? field : base + "." + field;
}

namespace {

// A float from data: finite and inside the range (the default one when the field declares none).
bool ReadFloat(const json& j, const FieldRange& range, float& out) {
    if (!j.is_number())
        return false;
    const double v = j.get<double>();
    // The limits themselves are allowed. The check is made on the double, before narrowing, and
    // out is written only when it passes.
    if (!std::isfinite(v) || v < range.min || v > range.max)
        return false;
    out = static_cast<float>(v);
    return true;
}

// Numbers are written with the stream's default six digits, so the full int range reads
// "-2.14748e+09 to 2.14748e+09" and a fraction "0 to 1".
std::string RangeText(const FieldRange& range) {
    const auto number = [](double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    return number(range.min) + " to " + number(range.max);
}

// Ints take the whole int range unless the field declares a narrower one.
constexpr FieldRange kIntRange{INT32_MIN, INT32_MAX};
// Colour components are fractions.
constexpr FieldRange kColorRange{0.0, 1.0};

FieldRange RangeOf(const FieldInfo& f, const FieldRange& fallback) {
    return f.hasRange ? f.range : fallback;
}

// Returns void so that a reader can report the wrong kind and leave in one statement.
void Expected(const FieldInfo& f, ReadContext& ctx, const std::string& path) {
    ctx.Error(path, std::string("expected ") + DescribeKind(f));
}

// Every reader takes the field, the address of its value, the JSON value and where it is.
using FieldReader = void (*)(const FieldInfo&, void*, const json&, ReadContext&, const std::string&);

void ReadInt(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    // Integers written as 3e9 or 7.0 are read as numbers first, so the range check sees them before
    // any conversion to int (converting an out-of-range double to int is undefined).
    if (!j.is_number())
        return Expected(f, ctx, path);
    const FieldRange range = RangeOf(f, kIntRange);
    double v = 0.0;
    // Large 64-bit values may be rounded by the conversion to double, but only far beyond the int
    // range, where the check below refuses them anyway.
    if (j.is_number_unsigned())
        v = static_cast<double>(j.get<std::uint64_t>());
    else if (j.is_number_integer())
        v = static_cast<double>(j.get<std::int64_t>());
    else
        v = j.get<double>();
    // 7.0 passes and 7.5 is refused as not being an integer; 3e9 passes here and fails the range
    // check that follows.
    if (!std::isfinite(v) || v != std::floor(v))
        return Expected(f, ctx, path);
    // The int limits are tested besides the field's own range, since a declared range could be
    // wider than int and the cast must stay defined.
    if (v < range.min || v > range.max || v < kIntRange.min || v > kIntRange.max) {
        ctx.Error(path, "integer out of range: expected " + RangeText(range));
        return;
    }
    *static_cast<int*>(addr) = static_cast<int>(v);
}

void ReadFloatField(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx,
                    const std::string& path) {
    const FieldRange range = RangeOf(f, FieldRange{});
    // Tested apart from ReadFloat, whose single false would not tell a wrong kind from a number
    // out of range.
    if (!j.is_number())
        return Expected(f, ctx, path);
    if (!ReadFloat(j, range, *static_cast<float*>(addr)))
        ctx.Error(path, "number out of range: expected " + RangeText(range));
}

void ReadBool(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (!j.is_boolean())
        return Expected(f, ctx, path);
    *static_cast<bool*>(addr) = j.get<bool>();
}

void ReadString(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (!j.is_string())
        return Expected(f, ctx, path);
    *static_cast<std::string*>(addr) = j.get<std::string>();
    // An empty name stands for no scene and is not noted, so the build list check does not look
    // for it.
    if (f.namesScene && !j.get_ref<const std::string&>().empty())
        ctx.db->NoteSceneUse(ctx.file, path, j.get<std::string>());
}

// Vector2 and Vector3: exactly N finite components inside the field's range.
template <std::size_t N>
void ReadVector(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    const FieldRange range = RangeOf(f, FieldRange{});
    std::array<float, N> v{};
    // The numbers go into a local array first: when the third of three is bad, the field keeps all
    // of its former value.
    if (!ReadFloats(j, v.data(), N, range)) {
        ctx.Error(path, std::string("expected ") + DescribeKind(f) + " with finite numbers from " +
                            RangeText(range));
        return;
    }
    if constexpr (N == 2)
        *static_cast<Vector2*>(addr) = Vector2(v[0], v[1]);
    else
        *static_cast<Vector3*>(addr) = Vector3(v[0], v[1], v[2]);
}

void ReadQuaternion(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx,
                    const std::string& path) {
    // Components inside the default range; a zero-length rotation normalises to none.
    float q[4];
    // Exactly four numbers are needed; on failure only the local array may be partly filled and
    // the field is unchanged.
    if (!ReadFloats(j, q, 4))
        return Expected(f, ctx, path);
    *static_cast<Quaternion*>(addr) = Quaternion(q[0], q[1], q[2], q[3]).Normalized();
}

void ReadColor(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    // [r, g, b, a] or [r, g, b] (opaque), every component from 0 to 1.
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // The length is checked before anything is written, so a three-number array leaves c[3] at 1
    // after the first attempt: [0.5, 0.2, 0] becomes 0.5, 0.2, 0, 1.
    if (!ReadFloats(j, c, 4, kColorRange) && !ReadFloats(j, c, 3, kColorRange)) {
        ctx.Error(path, std::string("expected ") + DescribeKind(f) + " with components from 0 to 1");
        return;
    }
    *static_cast<Color*>(addr) = Color(c[0], c[1], c[2], c[3]);
}

void ReadEnum(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (!j.is_string())
        return Expected(f, ctx, path);
    const std::string name = j.get<std::string>();
    // Names must match exactly, including case. The value goes through writeEnum because the
    // enum's own type is not known here.
    for (const auto& v : f.enumValues)
        if (v.name == name) {
            f.writeEnum(addr, v.value);
            return;
        }
    std::string names;
    for (const auto& v : f.enumValues)
        names += (names.empty() ? "" : ", ") + std::string(v.name);
    ctx.Error(path, "unknown value \"" + name + "\"; expected one of " + names);
}

void ReadAssetRef(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    // Both null and an empty string clear the reference, while a name that is not found leaves the
    // field as it was.
    if (j.is_null()) {
        f.assignAsset(addr, nullptr);
        return;
    }
    if (!j.is_string())
        return Expected(f, ctx, path);
    const std::string name = j.get<std::string>();
    if (name.empty()) {
        f.assignAsset(addr, nullptr);
        return;
    }
    // Only the named object has to exist, not its field values, so two assets can refer to each
    // other whichever is read first.
    Asset* asset = ctx.db->Find(name);
    if (!asset) {
        ctx.Error(path, "no config asset named \"" + name + "\"");
        return;
    }
    ctx.db->NoteFileLink(ctx.file, asset->path());
    // assignAsset refuses an asset of the wrong type by returning false; the message then names
    // the type found and the type wanted.
    if (!f.assignAsset(addr, asset)) {
        ctx.Error(path, "\"" + name + "\" is a " + TypeRegistry::NameOf(typeid(*asset)) + ", expected a " +
                            (f.target ? f.target->name : std::string("config asset")));
    }
}

void ReadTemplateRef(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx,
                     const std::string& path) {
    // Null and an empty name leave the field's present value in place, whereas ReadAssetRef
    // assigns null for them.
    if (j.is_null())
        return;
    if (!j.is_string())
        return Expected(f, ctx, path);
    const std::string name = j.get<std::string>();
    if (name.empty())
        return;
    const TemplateAsset* t = ctx.db->FindTemplate(name);
    if (!t) {
        ctx.Error(path, "no template named \"" + name + "\"");
        return;
    }
    // A template of another kind would build, but without the part the field's user needs.
    if (f.target != nullptr && !f.target->name.empty() && !ctx.db->TemplateRootHas(*t, f.target->name)) {
        ctx.Error(path, "the template \"" + name + "\" has no " + f.target->name + " on its root object");
        return;
    }
    // Reached only by a template that was found and has the wanted component, so refused names add
    // no link.
    ctx.db->NoteTemplateLink(ctx.file, *t);
    f.assignTemplate(addr, t);
}

void ReadObjectRef(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (j.is_null())
        return;
    if (!j.is_string())
        return Expected(f, ctx, path);
    // The caller supplies the list that collects references; without one there is no object tree
    // to look names up in.
    if (!ctx.objectRefs) {
        ctx.Error(path, "object references are only allowed in scenes and templates");
        return;
    }
    // Only the request is stored here, with the field, its address and its owner, to be resolved
    // later. The address must stay valid until then, so the object or list holding the field must
    // not move or be resized in between.
    ctx.objectRefs->push_back({&f, addr, j.get<std::string>(), path, ctx.owner});
}

void ReadList(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (!j.is_array())
        return Expected(f, ctx, path);
    // The list takes its final size before any element is read, so the element addresses handed on
    // below, which ReadObjectRef may keep, are not moved by growth.
    f.listResize(addr, j.size());
    // Bool lists are set by index through the accessor. A bad element is reported at its own place
    // and the rest are still read.
    if (f.listSetBool) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (j[i].is_boolean())
                f.listSetBool(addr, i, j[i].get<bool>());
            else
                ctx.Error(path + "[" + std::to_string(i) + "]", "expected true or false");
        }
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        // A list of references names something at every place: a hole (null or "") would reach the
        // game as a missing stage or item.
        const bool hole = j[i].is_null() || (j[i].is_string() && j[i].get<std::string>().empty());
        // A single reference may be empty, but not one in a list: ["A", "", "B"] in a field named
        // items reports items[1] and still reads the other two.
        if (hole && (f.element->kind == FieldKind::AssetRef || f.element->kind == FieldKind::TemplateRef)) {
            ctx.Error(at, std::string("expected ") + DescribeKind(*f.element) + ", not an empty place");
            continue;
        }
        ReadValue(*f.element, f.listAt(addr, i), j[i], ctx, at);
    }
}

void ReadRecord(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (!j.is_object())
        return Expected(f, ctx, path);
    // With false, a "$type" key inside a record gets no special treatment and is looked up like
    // other keys.
    ReadFields(*f.target, addr, j, ctx, path, false);
}

void ReadCurve(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (!j.is_object() || !j.contains("keys") || !j["keys"].is_array())
        return Expected(f, ctx, path);
    // Every key's numbers are finite and inside the default range.
    std::vector<CurveKey> keys;
    for (std::size_t i = 0; i < j["keys"].size(); ++i) {
        const json& k = j["keys"][i];
        float v[4] = {0, 0, 0, 0};
        // A key may have four numbers or just time and value. The two-number form keeps the zeros
        // set above as tangents: [0.5, 1] becomes 0.5, 1, 0, 0.
        if (!(ReadFloats(k, v, 4) || ReadFloats(k, v, 2))) {
            ctx.Error(path + ".keys[" + std::to_string(i) + "]",
                      "expected [time, value, inTangent, outTangent]");
            return;
        }
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    // Set only after every key was read, so one bad key leaves the curve as it was.
    static_cast<AnimationCurve*>(addr)->SetKeys(std::move(keys));
}

void ReadFileRef(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (!j.is_string())
        return Expected(f, ctx, path);
    auto* ref = static_cast<FileRef*>(addr);
    // Stored before the checks, so the field holds the path from the data even when an error is
    // reported for it. An empty path means no file and is accepted.
    ref->path = j.get<std::string>();
    if (ref->path.empty())
        return;
    // The test is on plain text: two dots in a row are refused anywhere, even within a name such
    // as "a..b.png".
    if (ref->path.find("..") != std::string::npos || ref->path.front() == '/') {
        ctx.Error(path, "the path \"" + ref->path + "\" must stay inside the data folder");
        return;
    }
    const std::string full = ctx.db->PathOf(ref->path);
    std::error_code fileError;
    // is_regular_file follows links, so the link test has to come first; a link is reported in the
    // same way as a missing file.
    if (fs::is_symlink(full, fileError) || !fs::is_regular_file(full, fileError)) {
        ctx.Error(path, "no file \"" + ref->path + "\" in the data folder");
        return;
    }
    // A text is loaded at once into the field and noted with its content; for other files only the
    // path is noted, for the data check to decode.
    if (f.readsText) {
        auto* text = static_cast<TextAsset*>(addr);
        ReadFile(full, text->text);
        ctx.db->NoteTextUse(ctx.file, path, ref->path, text->text);
    } else {
        ctx.db->NoteFileUse(ctx.file, path, ref->path);
    }
}

void ReadTextMap(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    if (!j.is_object())
        return Expected(f, ctx, path);
    auto& map = *static_cast<std::map<std::string, std::string>*>(addr);
    // The map from the data replaces the old one and is not merged into it. Entries that are not
    // strings are reported and left out, and the others are kept.
    map.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_string()) {
            ctx.Error(path + "." + it.key(), "expected a string");
            continue;
        }
        map[it.key()] = it.value().get<std::string>();
    }
}

struct KindReader {
    FieldKind kind;
    FieldReader read;
};

// One reader per field kind, in the order of FieldKind.
constexpr KindReader kReaders[] = {
    {FieldKind::Int, ReadInt},
    {FieldKind::Float, ReadFloatField},
    {FieldKind::Bool, ReadBool},
    {FieldKind::String, ReadString},
    {FieldKind::Vector2, ReadVector<2>},
    {FieldKind::Vector3, ReadVector<3>},
    {FieldKind::Quaternion, ReadQuaternion},
    {FieldKind::Color, ReadColor},
    {FieldKind::Enum, ReadEnum},
    {FieldKind::AssetRef, ReadAssetRef},
    {FieldKind::TemplateRef, ReadTemplateRef},
    {FieldKind::ObjectRef, ReadObjectRef},
    {FieldKind::List, ReadList},
    {FieldKind::Record, ReadRecord},
    {FieldKind::Curve, ReadCurve},
    {FieldKind::File, ReadFileRef},
    {FieldKind::TextMap, ReadTextMap},
};

constexpr bool EveryKindHasItsReader() {
    // TextMap has to stay the last kind, since the count is taken from it: its value 16 gives 17
    // readers. The loop then makes sure that entry i is the reader for kind i, which ReadValue
    // relies on when it indexes the table.
    constexpr std::size_t count = static_cast<std::size_t>(FieldKind::TextMap) + 1;
    if (std::size(kReaders) != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (static_cast<std::size_t>(kReaders[i].kind) != i)
            return false;
    return true;
}
static_assert(EveryKindHasItsReader(), "kReaders lists one reader per FieldKind, in the enum's order");

}  // namespace

// Needs an array of exactly count numbers. On false, out may already hold the elements before the
// bad one: [1, 2, "x"] writes two of three. The readers here therefore pass local arrays and copy
// to the field only on success.
bool ReadFloats(const json& j, float* out, std::size_t count, const FieldRange& range) {
    if (!j.is_array() || j.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!ReadFloat(j[i], range, out[i]))
            return false;
    return true;
}

void ReadValue(const FieldInfo& f, void* addr, const json& j, ReadContext& ctx, const std::string& path) {
    const auto index = static_cast<std::size_t>(f.kind);
    // Catches a kind value beyond the table, which would otherwise read past its end.
    if (index >= std::size(kReaders)) {
        ctx.Error(path, "a field of a kind the reader does not know");
        return;
    }
    kReaders[index].read(f, addr, j, ctx, path);
}

// Goes by the keys in the JSON, not by the fields of the type, so a field the data leaves out
// keeps the value the object already has. Apart from a skipped "$type", a key without a matching
// field is an error, which catches misspelt names. j must be an object, because key() throws for
// the elements of an array.
void ReadFields(const TypeInfo& type, void* object, const json& j, ReadContext& ctx, const std::string& path,
                bool skipTypeKey) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (skipTypeKey && it.key() == "$type")
            continue;
        const FieldInfo* f = type.FindField(it.key());
        if (!f) {
            ctx.Error(JoinPath(path, it.key()), "unknown field of " + type.name);
            continue;
        }
        ReadValue(*f, f->At(object), it.value(), ctx, JoinPath(path, it.key()));
    }
}

}  // namespace Engine
