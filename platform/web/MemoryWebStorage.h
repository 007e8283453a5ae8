#pragma once

#include <map>

#include "platform/web/IWebStorage.h"

namespace Engine {

// Web storage that lives only as long as the object: for "prefs=:memory:" and for tests.
class MemoryWebStorage final : public IWebStorage {
public:
    std::optional<std::string> Get(const std::string& key) const override {
        const auto found = _items.find(key);
        if (found == _items.end())
            return std::nullopt;
        return found->second;
    }
    bool Set(const std::string& key, const std::string& text) override {
        _items[key] = text;
        return true;
    }
    void Remove(const std::string& key) override { _items.erase(key); }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, text] : _items)
            keys.push_back(key);
        return keys;
    }

private:
    std::map<std::string, std::string> _items;
};

}  // namespace Engine
