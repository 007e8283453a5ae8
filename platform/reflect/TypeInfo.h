#pragma once

#include "platform/reflect/FieldRange.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/reflect/EnumInfo.h"

namespace Engine {

class Asset;
class Component;
class GameObject;
class TemplateAsset;
struct TypeInfo;

// What a config field holds, as far as data loading, checking and the inspector care.
enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Enum,
    AssetRef,     // another config asset, by name
    TemplateRef,  // a template, by name
    ObjectRef,    // an object, transform or component of the same tree, by path
    List,
    Record,   // a plain record written inline
    Curve,    // an animation curve
    File,     // a file of the data folder (text, picture, sound)
    TextMap,  // an object from names to texts
};

enum class ObjectRefKind { GameObject, Transform, Component };

// One described field: where it lives in its object and how to read and write it.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::size_t offset = 0;  // bytes from the start of the described object
    // Enum: value names.
    std::span<const EnumValue> enumValues;
    // Enum: read and write the value as a 64-bit integer.
    std::int64_t (*readEnum)(const void* field) = nullptr;
    void (*writeEnum)(void* field, std::int64_t value) = nullptr;
    // AssetRef / ObjectRef(Component) / TemplateRef / Record: the referenced or inline type.
    const TypeInfo* target = nullptr;
    // AssetRef: stores the asset when it has the right type; false otherwise.
    bool (*assignAsset)(void* field, Asset* asset) = nullptr;
    const Asset* (*readAsset)(const void* field) = nullptr;
    // TemplateRef: stores the template.
    void (*assignTemplate)(void* field, const TemplateAsset* asset) = nullptr;
    const TemplateAsset* (*readTemplate)(const void* field) = nullptr;
    // ObjectRef: stores the object's transform or component of the right type; false when it has none.
    ObjectRefKind refKind = ObjectRefKind::GameObject;
    bool (*assignObject)(void* field, GameObject* object) = nullptr;
    // File: whether the text is read when loaded (TextAsset).
    bool readsText = false;
    // List: its elements are described by `element` (offset 0 within an element).
    std::shared_ptr<FieldInfo> element;
    std::size_t (*listSize)(const void* field) = nullptr;
    void (*listResize)(void* field, std::size_t size) = nullptr;
    void* (*listAt)(void* field, std::size_t index) = nullptr;
    // List of bools (packed, so without element addresses): read and write one element.
    bool (*listGetBool)(const void* field, std::size_t index) = nullptr;
    void (*listSetBool)(void* field, std::size_t index, bool value) = nullptr;

    // Int, Float, Vector and Color fields (and their list elements): the accepted values. Ints default to
    // the whole int range.
    FieldRange range;
    bool hasRange = false;
    // String fields: the value names a scene of build.json.
    bool namesScene = false;

    void* At(void* object) const { return static_cast<char*>(object) + offset; }
    const void* At(const void* object) const { return static_cast<const char*>(object) + offset; }
};

enum class TypeCategory { Asset, Component, Record };

// A described type: its name in data, its fields, and how to make one.
struct TypeInfo {
    std::string name;
    TypeCategory category = TypeCategory::Record;
    const std::type_info* cppType = nullptr;
    std::vector<FieldInfo> fields;
    std::function<std::unique_ptr<Asset>()> createAsset;
    std::function<std::unique_ptr<Component>()> createComponent;

    const FieldInfo* FindField(std::string_view fieldName) const {
        for (const auto& f : fields)
            if (f.name == fieldName)
                return &f;
        return nullptr;
    }
};

// Name of a field kind for error messages ("a number", "a list").
const char* DescribeKind(const FieldInfo& field);
// Readable C++ name of a type.
std::string Demangle(const std::type_info& type);
std::string DemangleName(const char* mangled);

}  // namespace Engine
