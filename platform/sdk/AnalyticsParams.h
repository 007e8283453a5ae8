#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Quor {

// One analytics parameter value: an int, a bool or a text.
using AnalyticsValue = std::variant<int, bool, std::string>;

// The parameters of one analytics event, keeping the order in which they were set (the analytics
// back end and the trace show them in that order).
class AnalyticsParams final {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    // Sets key; a key set again keeps its place and takes the new value.
    void Set(const std::string& key, int value) { Put(key, AnalyticsValue(std::in_place_type<int>, value)); }
    void Set(const std::string& key, bool value) {
        Put(key, AnalyticsValue(std::in_place_type<bool>, value));
    }
    void Set(const std::string& key, std::string value) {
        Put(key, AnalyticsValue(std::in_place_type<std::string>, std::move(value)));
    }
    // Without this a string literal would convert to bool.
    void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }

    const std::vector<Entry>& entries() const { return _entries; }
    // The value of key, or null.
    const AnalyticsValue* Find(const std::string& key) const {
        for (const Entry& e : _entries)
            if (e.first == key)
                return &e.second;
        return nullptr;
    }
    std::size_t size() const { return _entries.size(); }

    // The parameters as one JSON object, keys in order.
    std::string ToJson() const;

private:
    void Put(const std::string& key, AnalyticsValue value) {
        for (Entry& e : _entries)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        _entries.emplace_back(key, std::move(value));
    }

    std::vector<Entry> _entries;
};

}  // namespace Engine::Quor
