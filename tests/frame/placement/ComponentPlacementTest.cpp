/*
 * Keeps the registered component types and the shipped data in step by comparing three sets of
 * names: those placed in scene and template files, those listed as deliberately unplaced, and
 * those in the type registry. Every registered component must be in one of the first two sets, and
 * a listed name must be registered and not placed, so the list cannot go stale. The game types
 * have to be registered before the registry is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <typeinfo>

#include "app/GameTypes.h"
#include "frame/placement/UnplacedComponentTypes.h"
#include "platform/reflect/TypeRegistry.h"

namespace {

namespace fs = std::filesystem;

// Every component "$type" written in an object tree of the shipped scenes and templates.
void CollectTypes(const nlohmann::json& object, std::set<std::string>& out) {
    // Both keys are optional. The check comes first because reading a missing key from a const
    // json object with [] is undefined behaviour.
    if (object.contains("components"))
        for (const auto& c : object["components"])
            if (c.contains("$type"))
                out.insert(c["$type"].get<std::string>());
    if (object.contains("children"))
        for (const auto& child : object["children"])
            CollectTypes(child, out);
}

std::set<std::string> PlacedTypes() {
    std::set<std::string> placed;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(TILETUBE_DATA_DIR) / folder)) {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path());
            const nlohmann::json j = nlohmann::json::parse(in);
            // A file with "objects" holds several root objects; otherwise the file itself is taken
            // as one root.
            if (j.contains("objects"))
                for (const auto& object : j["objects"])
                    CollectTypes(object, placed);
            else
                CollectTypes(j, placed);
        }
    }
    return placed;
}

// Component types some unit tests register for themselves live in anonymous namespaces.
bool IsTestType(const std::type_info& type) {
    // GCC and Clang mangle an unnamed namespace as _GLOBAL__N_1, so its types carry this text in
    // their raw name.
    return std::string(type.name()).find("_GLOBAL__N_") != std::string::npos;
}

TEST(ComponentPlacement, EveryRegisteredComponentTypeIsPlacedOrListedWithAReason) {
    Scripts::RegisterGameTypes();
    const std::set<std::string> placed = PlacedTypes();
    std::set<std::string> listed;
    for (const auto& unplaced : Scripts::Placement::UnplacedComponentTypes()) {
        EXPECT_FALSE(unplaced.reason.empty()) << unplaced.name << " is listed without a reason";
        listed.insert(std::string(unplaced.name));
    }

    std::set<std::string> registered;
    for (const auto& [name, info] : Engine::TypeRegistry::Instance().all()) {
        // An entry without a C++ type cannot be recognised as a test's own, so it is held to the
        // rule.
        if (info->category != Engine::TypeCategory::Component ||
            (info->cppType && IsTestType(*info->cppType)))
            continue;
        registered.insert(name);
        EXPECT_TRUE(placed.count(name) || listed.count(name))
            << name
            << " is registered but placed in no shipped scene or template, and not listed as unplaced";
    }
    for (const std::string& name : listed) {
        EXPECT_TRUE(registered.count(name))
            << name << " is listed as unplaced but is not a registered component";
        EXPECT_FALSE(placed.count(name)) << name << " is listed as unplaced but the shipped data places it";
    }
}

}  // namespace
