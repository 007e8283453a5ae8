/*
 * Turns reflected fields into text and parses text back into them. FieldToText and FieldFromText
 * take the described object, work out the field's own address with At, and hand it to the
 * converter that FieldTextConverterFor picks from the field's kind. All converters show through
 * ValueText, which calls itself again for lists and records; they differ only in the parse
 * function, which is null for kinds that are only shown. Parsers store a value only once the whole
 * text is accepted, so a refused text leaves the field as it was.
 */
#include "platform/assets/FieldText.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <system_error>

#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "platform/assets/Resources.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/FloatChars.h"

namespace Engine {

namespace {

// The result is a view into the caller's characters, so it must not outlive them. Text made only
// of these four characters becomes empty, which the number parsers refuse.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A leading "+" is dropped when a digit or "." follows (from_chars takes only "-").
std::string_view NumberBody(std::string_view text) {
    text = Trim(text);
    // A plus before another sign stays, so "+-5" fails in from_chars instead of passing as -5,
    // while "+7" becomes "7". A lone "+" also stays and fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

std::string FloatsText(std::initializer_list<float> values) {
    std::string out = "[";
    bool first = true;
    for (float v : values) {
        if (!first)
            out += ", ";
        first = false;
        out += FloatToText(v);
    }
    out += "]";
    return out;
}

// Declared early because ListText and RecordText call ValueText for their parts and ValueText
// calls them, which is how nested lists and records are written.
std::string ValueText(const FieldInfo& field, const void* value);

std::string ListText(const FieldInfo& field, const void* value) {
    std::string out = "[";
    const std::size_t size = field.listSize ? field.listSize(value) : 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0)
            out += ", ";
        // Bools are fetched by value where possible, since a std::vector<bool> packs its elements
        // and has no bool whose address listAt could return.
        if (field.element->kind == FieldKind::Bool && field.listGetBool) {
            out += field.listGetBool(value, i) ? "true" : "false";
        } else if (field.listAt) {
            // listAt takes a mutable list; the element is only read.
            out += ValueText(*field.element, field.listAt(const_cast<void*>(value), i));
        }
    }
    out += "]";
    return out;
}

// Here value is the address of the record itself, so it serves as the object from which f.At finds
// each inner field. A field without a target type gives "{}".
std::string RecordText(const FieldInfo& field, const void* value) {
    std::string out = "{";
    if (field.target) {
        bool first = true;
        for (const FieldInfo& f : field.target->fields) {
            if (!first)
                out += ", ";
            first = false;
            out += f.name + ": " + ValueText(f, f.At(value));
        }
    }
    out += "}";
    return out;
}

// Each key becomes its own bracketed group in the order time, value, in tangent, out tangent.
std::string CurveText(const void* value) {
    const auto& keys = static_cast<const AnimationCurve*>(value)->keys();
    std::string out = "[";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += FloatsText({keys[i].time, keys[i].value, keys[i].inTangent, keys[i].outTangent});
    }
    out += "]";
    return out;
}

// The cast requires the field to be exactly this map type. Entries come out sorted by key, so
// equal maps give equal text.
std::string TextMapText(const void* value) {
    const auto& map = *static_cast<const std::map<std::string, std::string>*>(value);
    std::string out = "{";
    bool first = true;
    for (const auto& [key, text] : map) {
        if (!first)
            out += ", ";
        first = false;
        out += key + ": " + text;
    }
    out += "}";
    return out;
}

std::string EnumText(const FieldInfo& field, const void* value) {
    if (!field.readEnum)
        return {};
    // Values are compared as 64-bit integers, whatever the enumeration's own size. If two names
    // share a value, the first one listed is shown.
    const std::int64_t v = field.readEnum(value);
    for (const auto& named : field.enumValues)
        if (named.value == v)
            return std::string(named.name);
    // A value without a name (data never writes one, code might): show the number.
    char buffer[24];
    // The longest 64-bit value takes 20 characters including its sign, so the buffer cannot run
    // short. to_chars writes no terminator, hence the string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Only field.kind decides how the untyped pointer is cast, so value must point at storage of the
// matching type.
std::string ValueText(const FieldInfo& field, const void* value) {
    switch (field.kind) {
        case FieldKind::Int:
            return IntToText(*static_cast<const int*>(value));
        case FieldKind::Float:
            return FloatToText(*static_cast<const float*>(value));
        case FieldKind::Bool:
            return *static_cast<const bool*>(value) ? "true" : "false";
        case FieldKind::String:
            return *static_cast<const std::string*>(value);
        case FieldKind::Vector2: {
            const auto& v = *static_cast<const Vector2*>(value);
            return FloatsText({v.x, v.y});
        }
        case FieldKind::Vector3: {
            const auto& v = *static_cast<const Vector3*>(value);
            return FloatsText({v.x, v.y, v.z});
        }
        case FieldKind::Quaternion: {
            const auto& q = *static_cast<const Quaternion*>(value);
            return FloatsText({q.x, q.y, q.z, q.w});
        }
        case FieldKind::Color: {
            const auto& c = *static_cast<const Color*>(value);
            return FloatsText({c.r, c.g, c.b, c.a});
        }
        case FieldKind::Enum:
            return EnumText(field, value);
        case FieldKind::AssetRef: {
            const Asset* asset = field.readAsset ? field.readAsset(value) : nullptr;
            return asset ? asset->name() : std::string();
        }
        case FieldKind::TemplateRef: {
            const TemplateAsset* asset = field.readTemplate ? field.readTemplate(value) : nullptr;
            return asset ? TemplateName(*asset) : std::string();
        }
        case FieldKind::ObjectRef:
            // Objects of a scene tree have no name that outlives the tree; nothing to show.
            return {};
        case FieldKind::List:
            return ListText(field, value);
        case FieldKind::Record:
            return RecordText(field, value);
        case FieldKind::Curve:
            return CurveText(value);
        case FieldKind::File:
            // A type derived from FileRef works here only while its FileRef part sits at the start
            // of the object, as a cast from void* adjusts nothing.
            return static_cast<const FileRef*>(value)->path;
        case FieldKind::TextMap:
            return TextMapText(value);
    }
    return {};
}

// The unnamed FieldInfo parameter is there to match the fromText signature; only the enumeration
// parser needs it.
bool IntFromText(const FieldInfo&, void* value, std::string_view text) {
    int parsed = 0;
    if (!ParseInt(text, parsed))
        return false;
    *static_cast<int*>(value) = parsed;
    return true;
}

bool FloatFromText(const FieldInfo&, void* value, std::string_view text) {
    float parsed = 0.0f;
    if (!ParseFloat(text, parsed))
        return false;
    *static_cast<float*>(value) = parsed;
    return true;
}

bool BoolFromText(const FieldInfo&, void* value, std::string_view text) {
    bool parsed = false;
    if (!ParseBool(text, parsed))
        return false;
    *static_cast<bool*>(value) = parsed;
    return true;
}

// Nothing is trimmed or refused: spaces are kept and empty text stores an empty string.
bool StringFromText(const FieldInfo&, void* value, std::string_view text) {
    static_cast<std::string*>(value)->assign(text);
    return true;
}

// Surrounding spaces are ignored but letter case counts. Only listed names match, so the number
// EnumText shows for an unnamed value is refused.
bool EnumFromText(const FieldInfo& field, void* value, std::string_view text) {
    if (!field.writeEnum)
        return false;
    const std::string_view name = Trim(text);
    for (const auto& named : field.enumValues)
        if (named.name == name) {
            field.writeEnum(value, named.value);
            return true;
        }
    return false;
}

constexpr FieldTextConverter kIntConverter{ValueText, IntFromText};
constexpr FieldTextConverter kFloatConverter{ValueText, FloatFromText};
constexpr FieldTextConverter kBoolConverter{ValueText, BoolFromText};
constexpr FieldTextConverter kStringConverter{ValueText, StringFromText};
constexpr FieldTextConverter kEnumConverter{ValueText, EnumFromText};
// The null parser makes CanParse false, and FieldFromText relies on that before calling through
// the pointer.
constexpr FieldTextConverter kShowOnlyConverter{ValueText, nullptr};

}  // namespace

std::string IntToText(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FloatToText(float value) {
    // The shortest text that reads back as the same float. Plain digits for everyday magnitudes
    // (so 100000 does not turn into 1e+05), exponent form for the very large and very small.
    const float magnitude = std::fabs(value);
    // Zero needs its own test because it lies below 1e-4 and would otherwise get the exponent
    // form. So 0.0001 and 100000 are plain, while 0.00005 and 1e15 are not; infinity and NaN fail
    // the range test too.
    const bool plain = magnitude == 0.0f || (magnitude >= 1e-4f && magnitude < 1e15f);
    std::string text = FloatChars(value, plain);
    // NaN is tested first because value < 0 is false for it, which would label it "inf".
    // ParseFloat does not accept these words back.
    if (text.empty())
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    return text;
}

bool ParseInt(std::string_view text, int& out) {
    const std::string_view body = NumberBody(text);
    if (body.empty())
        return false;
    int parsed = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), parsed, 10);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // pointer must be checked too: "12abc" stops at "a" and is refused. With a 32-bit int,
    // "3000000000" fails through result.ec.
    if (result.ec != std::errc() || result.ptr != body.data() + body.size())
        return false;
    out = parsed;
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    const std::string_view body = NumberBody(text);
    if (body.empty())
        return false;
    float parsed = 0.0f;
    // Never the locale: "." is the decimal mark everywhere.
    if (!FloatFromChars(body, parsed) || !std::isfinite(parsed))
        return false;
    out = parsed;
    return true;
}

// Only the two words are accepted, so " TRUE " parses but "1" and "yes" do not.
bool ParseBool(std::string_view text, bool& out) {
    const std::string_view body = Trim(text);
    const auto equalsIgnoringCase = [body](std::string_view word) {
        if (body.size() != word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = body[i];
            // Only body is lowered, so the words passed in must be lower case. Plain ASCII
            // arithmetic keeps the result independent of the locale.
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i])
                return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        out = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        out = false;
        return true;
    }
    return false;
}

// The references returned are to constants that live as long as the program, so callers may keep
// them. A kind without a case of its own can be shown but not edited.
const FieldTextConverter& FieldTextConverterFor(const FieldInfo& field) {
    switch (field.kind) {
        case FieldKind::Int:
            return kIntConverter;
        case FieldKind::Float:
            return kFloatConverter;
        case FieldKind::Bool:
            return kBoolConverter;
        case FieldKind::String:
            return kStringConverter;
        case FieldKind::Enum:
            return kEnumConverter;
        default:
            return kShowOnlyConverter;
    }
}

std::string FieldToText(const FieldInfo& field, const void* object) {
    return FieldTextConverterFor(field).toText(field, field.At(object));
}

bool FieldFromText(const FieldInfo& field, void* object, std::string_view text) {
    const FieldTextConverter& converter = FieldTextConverterFor(field);
    // CanParse must come first, since fromText may be null. For a Vector3 field, for example, this
    // returns false without touching the object.
    return converter.CanParse() && converter.fromText(field, field.At(object), text);
}

}  // namespace Engine
