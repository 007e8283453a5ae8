#include "platform/web/StoragePrefsStore.h"

#include <charconv>

#include "platform/core/Log.h"

namespace Engine {

StoragePrefsStore::StoragePrefsStore(std::unique_ptr<IWebStorage> storage, std::string prefix)
    : _storage(std::move(storage)), _prefix(std::move(prefix)) {
    for (const std::string& item : _storage->Keys()) {
        if (item.size() <= _prefix.size() || item.compare(0, _prefix.size(), _prefix) != 0)
            continue;
        const std::optional<std::string> text = _storage->Get(item);
        PrefEntry entry;
        if (text && Decode(item.substr(_prefix.size()), *text, entry))
            _entries[entry.key] = std::move(entry);
    }
}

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
    if (ec != std::errc() || ptr != end || out.text.empty())
        return false;
    out.type = PrefType::Int;
    out.intValue = value;
    return true;
}

std::string StoragePrefsStore::Encode(const PrefEntry& entry) {
    return (entry.type == PrefType::Int ? "i:" : "s:") + entry.text;
}

bool StoragePrefsStore::HasKey(const std::string& key) const {
    return _entries.count(key) != 0;
}

int StoragePrefsStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = _entries.find(key);
    return found != _entries.end() && found->second.type == PrefType::Int ? found->second.intValue
                                                                          : defaultValue;
}

std::string StoragePrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = _entries.find(key);
    return found != _entries.end() && found->second.type == PrefType::String ? found->second.text
                                                                             : defaultValue;
}

void StoragePrefsStore::SetInt(const std::string& key, int value) {
    Write(PrefEntry{key, PrefType::Int, value, std::to_string(value)});
}

void StoragePrefsStore::SetString(const std::string& key, const std::string& value) {
    Write(PrefEntry{key, PrefType::String, 0, value});
}

// When the storage refuses (full, or switched off by the player) the game plays on with the value
// held in memory, and says once that settings will not last.
void StoragePrefsStore::Write(PrefEntry entry) {
    if (!_storage->Set(_prefix + entry.key, Encode(entry)) && !_refusedOnce) {
        _refusedOnce = true;
        Log::Warning("The browser refused to store settings; progress lasts only until the page closes.");
    }
    PrefEntry& stored = _entries[entry.key] = std::move(entry);
    _onWritten.Raise(stored);
}

void StoragePrefsStore::DeleteKey(const std::string& key) {
    if (_entries.erase(key) != 0)
        _storage->Remove(_prefix + key);
}

std::vector<PrefEntry> StoragePrefsStore::ListAll() const {
    std::vector<PrefEntry> all;
    all.reserve(_entries.size());
    for (const auto& [key, entry] : _entries)
        all.push_back(entry);
    return all;
}

}  // namespace Engine
