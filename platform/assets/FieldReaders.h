#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/DataErrors.h"
#include "platform/reflect/FieldRange.h"

namespace Engine {

class AssetDatabase;
class GameObject;
struct FieldInfo;
struct TypeInfo;

// A reference to an object of the tree being built, resolved once the whole tree exists.
struct PendingObjectRef {
    const FieldInfo* field;
    void* address;
    std::string path;
    std::string fieldPath;
    GameObject* owner;  // the object carrying the component with the field
};

// Where the values being read come from and where their problems go.
struct ReadContext {
    const AssetDatabase* db;
    std::string file;
    DataErrors* errors;
    std::vector<PendingObjectRef>* objectRefs;  // null outside trees: object references are then an error
    GameObject* owner = nullptr;

    void Error(const std::string& field, const std::string& problem) const {
        errors->Add(file, field, problem);
    }
};

// The whole file at path; false when it cannot be read.
bool ReadFile(const std::string& path, std::string& out);
// "base.field", or "field" at the top.
std::string JoinPath(const std::string& base, const std::string& field);
// count finite numbers inside range from a JSON array of exactly that many.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t count,
                const FieldRange& range = FieldRange{});

// Reads one value of field f from data into addr with the reader of the field's kind. A value of the
// wrong shape or outside the field's range is a data error naming the file and path; nothing throws.
void ReadValue(const FieldInfo& f, void* addr, const nlohmann::json& j, ReadContext& ctx,
               const std::string& path);
// Reads every key of j as a field of type (an unknown key is an error); "$type" is skipped when asked.
void ReadFields(const TypeInfo& type, void* object, const nlohmann::json& j, ReadContext& ctx,
                const std::string& path, bool skipTypeKey);

}  // namespace Engine
