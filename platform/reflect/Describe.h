/*
 * Turns a type's Describe method into run-time data that can read and fill its fields through
 * untyped pointers. TypeInfoOf default-constructs a prototype and runs Describe on it with a
 * FieldCollector, which stores a FieldInfo for each Field call. FillKind chooses the kind from the
 * C++ type at compile time and installs captureless lambdas that cast the void pointer back to
 * that type. Record, asset pointer and typed template fields call TypeInfoOf again, so describing
 * one type also describes those it refers to.
 */
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/TypeInfo.h"

namespace Engine {

// The kinds of field that refer to things of the folders above: config assets, templates, data files,
// scene objects and components. Only named here; a type with such a field includes their headers.
class Asset;
class Component;
class GameObject;
class Transform;
struct FileRef;
struct TextAsset;
template <class T>
class Prefab;

// A type that lists its fields with `template <class V> void Describe(V& v) { v.Field("name", name); }`.
struct FieldCollector;

// FieldCollector is still incomplete here. That is enough for a Describe template returning void,
// because the check needs only its signature and does not instantiate its body.
template <class T>
concept Described = requires(T& t, FieldCollector& v) {
    t.Describe(v);
};

template <class T>
const TypeInfo& TypeInfoOf();

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsPrefab : std::false_type {};
template <class T>
struct IsPrefab<Prefab<T>> : std::true_type {
    using Root = T;
};

template <class T>
void FillKind(FieldInfo& f);

// Lists recurse: a std::vector<std::vector<int>> becomes List, whose element is List, whose
// element is Int. std::vector<bool> has to be tested before the general vector, whose listAt takes
// an element's address, which packed bools do not have. A type that fits no branch, such as
// double, stops the build at a static_assert.
template <class T>
void FillKind(FieldInfo& f) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        f.kind = FieldKind::Bool;
    } else if constexpr (std::is_same_v<U, int>) {
        f.kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<U, float>) {
        f.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<U, std::string>) {
        f.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<U, Vector2>) {
        f.kind = FieldKind::Vector2;
    } else if constexpr (std::is_same_v<U, Vector3>) {
        f.kind = FieldKind::Vector3;
    } else if constexpr (std::is_same_v<U, Quaternion>) {
        f.kind = FieldKind::Quaternion;
    } else if constexpr (std::is_same_v<U, Color>) {
        f.kind = FieldKind::Color;
    } else if constexpr (std::is_same_v<U, AnimationCurve>) {
        f.kind = FieldKind::Curve;
    } else if constexpr (std::is_same_v<U, std::map<std::string, std::string>>) {
        f.kind = FieldKind::TextMap;
    } else if constexpr (std::is_base_of_v<FileRef, U>) {
        f.kind = FieldKind::File;
        // Only TextAsset itself sets this; a type derived from it does not.
        f.readsText = std::is_same_v<U, TextAsset>;
    } else if constexpr (DescribedEnum<U>) {
        f.kind = FieldKind::Enum;
        f.enumValues = EnumInfo<U>::Values();
        f.readEnum = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const U*>(p)); };
        f.writeEnum = [](void* p, std::int64_t v) { *static_cast<U*>(p) = static_cast<U>(v); };
    } else if constexpr (IsPrefab<U>::value) {
        using Root = typename IsPrefab<U>::Root;
        f.kind = FieldKind::TemplateRef;
        // For a template rooted at a plain GameObject, target stays null, so code that follows
        // target must test it first.
        if constexpr (!std::is_same_v<Root, GameObject>)
            f.target = &TypeInfoOf<Root>();
        f.assignTemplate = [](void* p, const TemplateAsset* a) { static_cast<U*>(p)->SetAsset(a); };
        f.readTemplate = [](const void* p) { return static_cast<const U*>(p)->asset(); };
    } else if constexpr (std::is_pointer_v<U>) {
        using P = std::remove_cv_t<std::remove_pointer_t<U>>;
        if constexpr (std::is_base_of_v<Asset, P>) {
            f.kind = FieldKind::AssetRef;
            f.target = &TypeInfoOf<P>();
            // A null asset clears the field and succeeds. An asset of another type returns false
            // and leaves the field's old value in place.
            f.assignAsset = [](void* p, Asset* a) {
                if (!a) {
                    *static_cast<U*>(p) = nullptr;
                    return true;
                }
                P* typed = dynamic_cast<P*>(a);
                if (!typed)
                    return false;
                *static_cast<U*>(p) = typed;
                return true;
            };
            f.readAsset = [](const void* p) -> const Asset* { return *static_cast<const U*>(p); };
        } else if constexpr (std::is_same_v<P, GameObject>) {
            f.kind = FieldKind::ObjectRef;
            f.refKind = ObjectRefKind::GameObject;
            f.assignObject = [](void* p, GameObject* o) {
                *static_cast<U*>(p) = o;
                return true;
            };
        } else if constexpr (std::is_same_v<P, Transform>) {
            f.kind = FieldKind::ObjectRef;
            f.refKind = ObjectRefKind::Transform;
            // The auto parameter delays checking of the body until a type with such a field is
            // instantiated; GameObject, only declared here, must be complete by then.
            f.assignObject = [](void* p, auto* o) {
                *static_cast<U*>(p) = o ? &o->transform() : nullptr;
                return true;
            };
        } else {
            static_assert(std::is_base_of_v<Component, P>,
                          "pointer fields refer to assets, objects or components");
            f.kind = FieldKind::ObjectRef;
            f.refKind = ObjectRefKind::Component;
            f.assignObject = [](void* p, auto* o) {
                // Unlike assignAsset, a failed lookup still overwrites the field with null before
                // false is returned. A null object also stores null but counts as success.
                P* c = o ? o->template GetComponent<P>() : nullptr;
                *static_cast<U*>(p) = c;
                return c != nullptr || o == nullptr;
            };
        }
    } else if constexpr (std::is_same_v<U, std::vector<bool>>) {
        // listAt stays null for this list, so its elements are reached only through listGetBool
        // and listSetBool with an index.
        f.kind = FieldKind::List;
        f.element = std::make_shared<FieldInfo>();
        f.element->name = f.name;
        f.element->kind = FieldKind::Bool;
        f.listSize = [](const void* p) { return static_cast<const U*>(p)->size(); };
        f.listResize = [](void* p, std::size_t n) { static_cast<U*>(p)->resize(n); };
        f.listGetBool = [](const void* p, std::size_t i) {
            return static_cast<bool>((*static_cast<const U*>(p))[i]);
        };
        f.listSetBool = [](void* p, std::size_t i, bool v) { (*static_cast<U*>(p))[i] = v; };
    } else if constexpr (IsVector<U>::value) {
        using E = typename IsVector<U>::Element;
        f.kind = FieldKind::List;
        f.element = std::make_shared<FieldInfo>();
        f.element->name = f.name;
        FillKind<E>(*f.element);
        f.listSize = [](const void* p) { return static_cast<const U*>(p)->size(); };
        f.listResize = [](void* p, std::size_t n) { static_cast<U*>(p)->resize(n); };
        // The address points into the vector's own storage, so a later listResize can invalidate
        // it.
        f.listAt = [](void* p, std::size_t i) -> void* { return &(*static_cast<U*>(p))[i]; };
    } else {
        static_assert(Described<U>, "field type has no description");
        f.kind = FieldKind::Record;
        // For a record that contains a list of itself, the fields of this target are still being
        // filled at this point; only its address is taken.
        f.target = &TypeInfoOf<U>();
    }
}
}  // namespace detail

// Records every field's name, kind and offset from a prototype object.
struct FieldCollector {
    // Must be the address of the very object whose Describe is running, since offsets are measured
    // from it.
    const void* base;
    std::vector<FieldInfo>* fields;

    template <class T>
    void Field(const char* name, T& value) {
        FieldInfo f;
        f.name = name;
        // A member starting 8 bytes into the prototype gets offset 8, and FieldInfo::At later adds
        // those 8 bytes to the address of another object of the type.
        f.offset =
            static_cast<std::size_t>(reinterpret_cast<const char*>(&value) - static_cast<const char*>(base));
        detail::FillKind<T>(f);
        fields->push_back(std::move(f));
    }
    // A number field (or a list of numbers) that accepts only values in range.
    template <class T>
    void Field(const char* name, T& value, FieldRange range) {
        Field(name, value);
        FieldInfo& f = fields->back();
        // For a std::vector<float> the range goes to the element's FieldInfo, while hasRange on
        // the list itself stays false.
        FieldInfo& target = f.element ? *f.element : f;
        target.range = range;
        target.hasRange = true;
    }
    // A string field (or a list of strings) naming a scene.
    template <class T>
    void Field(const char* name, T& value, SceneNameField) {
        Field(name, value);
        FieldInfo& f = fields->back();
        (f.element ? *f.element : f).namesScene = true;
    }
};

namespace detail {
template <class T>
TypeCategory CategoryOf() {
    if constexpr (std::is_base_of_v<Asset, T>)
        return TypeCategory::Asset;
    if constexpr (std::is_base_of_v<Component, T>)
        return TypeCategory::Component;
    return TypeCategory::Record;
}
void AssignTypeName(TypeInfo& info, const std::type_info& cpp);
}  // namespace detail

// The description of T, built once from a default-constructed prototype.
template <class T>
const TypeInfo& TypeInfoOf() {
    // Allocated once and never freed, so target pointers held by other descriptions stay valid
    // until the program ends.
    static TypeInfo* info = [] {
        auto* made = new TypeInfo();
        made->cppType = &typeid(T);
        made->category = detail::CategoryOf<T>();
        detail::AssignTypeName(*made, typeid(T));
        // An abstract type, or one without a default constructor, still gets a name and category
        // but no factory. The same condition below leaves its fields empty.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            if constexpr (std::is_base_of_v<Asset, T>)
                made->createAsset = [] { return std::unique_ptr<Asset>(new T()); };
            if constexpr (std::is_base_of_v<Component, T>)
                made->createComponent = [] { return std::unique_ptr<Component>(new T()); };
        }
        return made;
    }();
    // Described after the pointer exists, so types that refer to themselves terminate.
    static bool started = false;
    if (!started) {
        // Set before Describe runs. If Node has a std::vector<Node> field, FillKind<Node> comes
        // back here, finds the flag set and returns the same pointer; with the flag set
        // afterwards, the calls would recurse without end.
        started = true;
        if constexpr (Described<T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            // The prototype lives only for this block. Names, offsets and function pointers are
            // kept from it, not its address or values.
            T prototype{};
            FieldCollector collector{&prototype, &info->fields};
            prototype.Describe(collector);
        }
    }
    return *info;
}

}  // namespace Engine
