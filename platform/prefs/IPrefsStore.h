#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/prefs/PrefEntry.h"

namespace Engine {

// Persistent key-value settings. Every write is durable when the call returns.
class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;

    // True when the key holds a value of either type.
    virtual bool HasKey(const std::string& key) const = 0;
    // The int stored under key; defaultValue when absent or stored as a string.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    // Stores an int under key, replacing a value of either type.
    virtual void SetInt(const std::string& key, int value) = 0;
    // The string stored under key; defaultValue when absent or stored as an int.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    // Stores a string under key, replacing a value of either type.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Removes key; nothing happens when it is absent.
    virtual void DeleteKey(const std::string& key) = 0;
    // Every stored setting, sorted by key (byte order).
    virtual std::vector<PrefEntry> ListAll() const = 0;
    // Raised after every successful SetInt or SetString with the value just stored.
    virtual Event<const PrefEntry&>& OnWritten() = 0;
};

}  // namespace Engine
