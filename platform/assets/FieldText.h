#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/TypeInfo.h"

namespace Engine {

// Text form of described fields, for tools that show and edit config values as text.
//
// Numbers are written and read with "." as the decimal mark and no digit grouping, whatever the
// device's locale, so a value typed on one device means the same on another (and matches the
// data files). Integers, floats, booleans ("true"/"false" in any letter case), strings (as typed)
// and enumerations (by value name) convert both ways; every other kind only shows its text.
struct FieldTextConverter {
    // The value at `value` (the field's own address) as text.
    std::string (*toText)(const FieldInfo& field, const void* value) = nullptr;
    // Parses text into the field at `value`; false, with the field unchanged, when the text is not
    // a value of the field's type. Null for kinds that cannot be edited as text.
    bool (*fromText)(const FieldInfo& field, void* value, std::string_view text) = nullptr;

    bool CanParse() const { return fromText != nullptr; }
};

// The converter of a field's kind; every kind has one.
const FieldTextConverter& FieldTextConverterFor(const FieldInfo& field);

// The field of object (the described object, not the field) as text.
std::string FieldToText(const FieldInfo& field, const void* object);
// Writes text into the field of object; false, changing nothing, when it does not parse.
bool FieldFromText(const FieldInfo& field, void* object, std::string_view text);

// Number texts, locale-independent. Parsing accepts surrounding spaces and a leading "+", and
// rejects anything else after the number, out-of-range values and (for floats) inf and nan.
std::string IntToText(int value);
std::string FloatToText(float value);
bool ParseInt(std::string_view text, int& out);
bool ParseFloat(std::string_view text, float& out);
bool ParseBool(std::string_view text, bool& out);

}  // namespace Engine
