/*
 * Walks a type's field descriptions and copies each field from one object to another by address.
 * CopyFields goes through the fields and CopyValue acts on the kind; lists and records lead back
 * into these two, so nested values are covered and remap reaches the references inside them. Plain
 * values are assigned directly, while enums, references and lists go through the accessors of
 * their FieldInfo.
 */
#include "platform/assets/FieldCopy.h"

#include <map>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {
namespace {

// T must be the field's real type, because the casts from void pointers are unchecked.
template <class T>
void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// Copies the value of field f found at from into to (both the field's own address).
void CopyValue(const FieldInfo& f, void* to, const void* from, const CopyRemap* remap) {
    // There is no default: a kind without a case here would keep its old value in the target
    // without any error.
    switch (f.kind) {
        case FieldKind::Int:
            Assign<int>(to, from);
            break;
        case FieldKind::Float:
            Assign<float>(to, from);
            break;
        case FieldKind::Bool:
            Assign<bool>(to, from);
            break;
        case FieldKind::String:
            Assign<std::string>(to, from);
            break;
        case FieldKind::Vector2:
            Assign<Vector2>(to, from);
            break;
        case FieldKind::Vector3:
            Assign<Vector3>(to, from);
            break;
        case FieldKind::Quaternion:
            Assign<Quaternion>(to, from);
            break;
        case FieldKind::Color:
            Assign<Color>(to, from);
            break;
        case FieldKind::Curve:
            Assign<AnimationCurve>(to, from);
            break;
        case FieldKind::TextMap:
            Assign<std::map<std::string, std::string>>(to, from);
            break;
        case FieldKind::Enum:
            f.writeEnum(to, f.readEnum(from));
            break;
        case FieldKind::AssetRef: {
            const Asset* source = f.readAsset(from);
            Asset* target = const_cast<Asset*>(source);
            // Only a set reference is mapped; a null one is assigned as null without asking remap.
            if (source && remap && remap->asset)
                target = remap->asset(source, remap->context);
            f.assignAsset(to, target);
            break;
        }
        case FieldKind::TemplateRef: {
            const TemplateAsset* source = f.readTemplate(from);
            if (source && remap && remap->templ)
                source = remap->templ(source, remap->context);
            f.assignTemplate(to, source);
            break;
        }
        case FieldKind::File:
            // Every file field is a FileRef, or a TextAsset when it reads its text.
            static_cast<FileRef*>(to)->path = static_cast<const FileRef*>(from)->path;
            // Only a field that reads its text is a TextAsset; on a plain FileRef this cast would
            // write past the object.
            if (f.readsText)
                static_cast<TextAsset*>(to)->text = static_cast<const TextAsset*>(from)->text;
            break;
        case FieldKind::List: {
            const std::size_t n = f.listSize(from);
            // Resize first, so that the places written below exist: copying 3 elements over 5
            // leaves 3, and an empty source empties the target.
            f.listResize(to, n);
            for (std::size_t i = 0; i < n; ++i) {
                // A list with bool accessors is copied by index through them; other elements are
                // copied by address, which lets them be records or lists themselves.
                if (f.listGetBool)
                    f.listSetBool(to, i, f.listGetBool(from, i));
                else
                    CopyValue(*f.element, f.listAt(to, i), f.listAt(const_cast<void*>(from), i), remap);
            }
            break;
        }
        case FieldKind::Record:
            CopyFields(*f.target, to, from, remap);
            break;
        case FieldKind::ObjectRef:
            break;
    }
}

}  // namespace

void CopyFields(const TypeInfo& type, void* to, const void* from, const CopyRemap* remap) {
    for (const FieldInfo& f : type.fields)
        CopyValue(f, f.At(to), f.At(from), remap);
}

}  // namespace Engine
