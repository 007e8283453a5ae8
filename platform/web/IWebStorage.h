#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A page's key-value text storage (the browser's local storage, or a stand-in in memory).
class IWebStorage {
public:
    virtual ~IWebStorage() = default;

    // The text stored under key, if any.
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // Stores text under key; false when the storage refused it (full, or switched off).
    virtual bool Set(const std::string& key, const std::string& text) = 0;
    virtual void Remove(const std::string& key) = 0;
    // Every stored key, in no particular order.
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace Engine
