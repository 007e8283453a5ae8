/*
 * Keeps a typed copy of the stored settings in memory and answers all reads from it. The
 * constructor fills the copy through Decode; both setters go through Write, which tries the
 * storage first, then updates the copy and raises the event. Keys the storage refused wait in a
 * set until a later write, a delete or Flush clears them.
 */
#include "platform/web/StoragePrefsStore.h"

#include <charconv>

#include "platform/core/Log.h"

namespace Engine {

StoragePrefsStore::StoragePrefsStore(std::unique_ptr<IWebStorage> storage, std::string prefix)
    : _storage(std::move(storage)), _prefix(std::move(prefix)) {
    for (const std::string& item : _storage->Keys()) {
        // An item named exactly like the prefix would give an empty key, so the name must be
        // longer than the prefix.
        if (item.size() <= _prefix.size() || item.compare(0, _prefix.size(), _prefix) != 0)
            continue;
        const std::optional<std::string> text = _storage->Get(item);
        PrefEntry entry;
        if (text && Decode(item.substr(_prefix.size()), *text, entry))
            _entries[entry.key] = std::move(entry);
    }
}

// The key and text are filled in before the type is checked, so out is meaningful only when this
// returns true. Only the first colon separates: "s:a:b" is the string "a:b".
bool StoragePrefsStore::Decode(const std::string& key, const std::string& text, PrefEntry& out) {
    if (text.size() < 2 || text[1] != ':')
        return false;
    out.key = key;
    out.text = text.substr(2);
    if (text[0] == 's') {
        out.type = PrefType::String;
        out.intValue = 0;
        return true;
    }
    if (text[0] != 'i')
        return false;
    int value = 0;
    const char* end = out.text.data() + out.text.size();
    const auto [ptr, ec] = std::from_chars(out.text.data(), end, value);
    // The whole text must be a number that fits an int: "i:12x" stops before the end and is
    // rejected, as are "i:" and a value out of range.
    if (ec != std::errc() || ptr != end || out.text.empty())
        return false;
    out.type = PrefType::Int;
    out.intValue = value;
    return true;
}

std::string StoragePrefsStore::Encode(const PrefEntry& entry) {
    return (entry.type == PrefType::Int ? "i:" : "s:") + entry.text;
}

bool StoragePrefsStore::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

int StoragePrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = _entries.find(key);
    // A setting of the other type counts as absent and is not converted, though HasKey still
    // reports it.
    return found != _entries.end() && found->second.type == PrefType::Int ? found->second.intValue
                                                                          : defaultValue;
}

std::string StoragePrefsStore::GetString(std::string_view key, const std::string& defaultValue) const {
    const auto found = _entries.find(key);
    return found != _entries.end() && found->second.type == PrefType::String ? found->second.text
                                                                             : defaultValue;
}

void StoragePrefsStore::SetInt(std::string_view key, int value) {
    // The number is held twice, and Encode writes only the text, so both must agree.
    Write(PrefEntry{std::string(key), PrefType::Int, value, std::to_string(value)});
}

void StoragePrefsStore::SetString(std::string_view key, const std::string& value) {
    Write(PrefEntry{std::string(key), PrefType::String, 0, value});
}

// When the storage refuses (full, or switched off by the player) the game plays on with the value
// held in memory, and says once that settings will not last.
void StoragePrefsStore::Write(PrefEntry entry) {
    if (_storage->Set(_prefix + entry.key, Encode(entry))) {
        _unsaved.erase(entry.key);
    } else {
        _unsaved.insert(entry.key);
        if (!_refusedOnce) {
            _refusedOnce = true;
            Log::Warning("The browser refused to store settings; progress lasts only until the page closes.");
        }
    }
    // The event passes the entry inside the map, since the parameter has been moved from by then.
    PrefEntry& stored = _entries[entry.key] = std::move(entry);
    _onWritten.Raise(stored);
}

void StoragePrefsStore::DeleteKey(std::string_view key) {
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return;
    // The name comes from the map entry, so the storage item goes before that entry is erased. No
    // event is raised.
    _storage->Remove(_prefix + found->first);
    if (const auto unsaved = _unsaved.find(key); unsaved != _unsaved.end())
        _unsaved.erase(unsaved);
    _entries.erase(found);
}

void StoragePrefsStore::KeepAside(std::string_view key, const std::string& reason) {
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return;
    _storage->Set("aside." + _prefix + found->first, Encode(found->second));
    Log::Warning("Settings: kept the stored " + found->first + " aside (" + reason + ")");
}

bool StoragePrefsStore::Flush() {
    for (auto it = _unsaved.begin(); it != _unsaved.end();) {
        const auto entry = _entries.find(*it);
        // A key without an entry has nothing left to write and is dropped; a key refused again
        // stays for the next Flush.
        if (entry == _entries.end() || _storage->Set(_prefix + entry->first, Encode(entry->second)))
            it = _unsaved.erase(it);
        else
            ++it;
    }
    return _unsaved.empty();
}

std::vector<PrefEntry> StoragePrefsStore::ListAll() const {
    std::vector<PrefEntry> all;
    all.reserve(_entries.size());
    for (const auto& [key, entry] : _entries)
        all.push_back(entry);
    return all;
}

}  // namespace Engine
