#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/prefs/PrefEntry.h"

namespace Engine {

// Why settings are not reaching storage at the moment, for the notice the player sees.
enum class StorageProblem {
    None,         // every value is stored
    Full,         // the device has no room left: values wait in memory until space is freed
    Refused,      // the device refused a write (locked, read-only): values wait in memory
    InUse,        // another copy of the game has the settings: this one keeps its own in memory
    Unavailable,  // the settings cannot be stored on this device this run
};

// Persistent key-value settings. Reads come from the store's in-memory copy; a write outside a
// transaction is durable when the call returns, unless the device refuses it (then it is kept in
// memory and written again later).
class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;

    // True when the key holds a value of either type.
    virtual bool HasKey(std::string_view key) const = 0;
    // The int stored under key; defaultValue when absent or stored as a string.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    // Stores an int under key, replacing a value of either type.
    virtual void SetInt(std::string_view key, int value) = 0;
    // The string stored under key; defaultValue when absent or stored as an int.
    virtual std::string GetString(std::string_view key, const std::string& defaultValue = "") const = 0;
    // Stores a string under key, replacing a value of either type.
    virtual void SetString(std::string_view key, const std::string& value) = 0;
    // Removes key; nothing happens when it is absent.
    virtual void DeleteKey(std::string_view key) = 0;
    // Every stored setting, sorted by key (byte order).
    virtual std::vector<PrefEntry> ListAll() const = 0;
    // Raised after every successful SetInt or SetString with the value just stored.
    virtual EventView<const PrefEntry&> OnWritten() = 0;

    // Groups the writes until the matching CommitTransaction into one durable transaction: a crash
    // keeps all of them or none. Calls nest; the outermost commit writes.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    // Marks the stored value of key as one the game cannot use: a copy is kept aside when it is
    // next replaced.
    virtual void KeepAside(std::string_view key, const std::string& reason) = 0;
    // Writes again whatever an earlier write could not store; true when nothing is left unsaved.
    virtual bool Flush() = 0;
    // What keeps settings from storage now; None while everything is stored.
    virtual StorageProblem Problem() const { return StorageProblem::None; }
};

}  // namespace Engine
