/*
 * Keeps texts in the page's localStorage through small JavaScript functions built into the
 * program. Keys and texts cross the boundary as zero-ended UTF-8. Blocks handed back to C++ are
 * allocated with _malloc on the JavaScript side, and the method that asked copies them into
 * std::string and frees them.
 */
#include "platform/web/browser/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>

// Local storage can be switched off by the player; every call then fails quietly.
// clang-format off
EM_JS(char*, tiletube_storage_get, (const char* key), {
    let text = null;
    try { text = localStorage.getItem(UTF8ToString(key)); } catch (e) { text = null; }
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(int, tiletube_storage_set, (const char* key, const char* text), {
    try { localStorage.setItem(UTF8ToString(key), UTF8ToString(text)); return 1; } catch (e) { return 0; }
});

EM_JS(void, tiletube_storage_remove, (const char* key), {
    try { localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});

// Every key, each followed by a zero byte, in one block.
EM_JS(char*, tiletube_storage_keys, (), {
    let keys = [];
    try { for (let i = 0; i < localStorage.length; i++) keys.push(localStorage.key(i)); } catch (e) { keys = []; }
    let size = 1;
    for (const k of keys) size += lengthBytesUTF8(k) + 1;
    const out = _malloc(size);
    let at = out;
    for (const k of keys) { stringToUTF8(k, at, lengthBytesUTF8(k) + 1); at += lengthBytesUTF8(k) + 1; }
    HEAPU8[at] = 0;
    return out;
});
// clang-format on

namespace Engine {

std::optional<std::string> BrowserStorage::Get(const std::string& key) const {
    char* text = tiletube_storage_get(key.c_str());
    // Null stands for a missing key or a storage call that threw. A stored empty text still gets a
    // one-byte block, so it returns as an empty string and not as nullopt.
    if (text == nullptr)
        return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}

bool BrowserStorage::Set(const std::string& key, const std::string& text) {
    return tiletube_storage_set(key.c_str(), text.c_str()) != 0;
}

void BrowserStorage::Remove(const std::string& key) {
    tiletube_storage_remove(key.c_str());
}

std::vector<std::string> BrowserStorage::Keys() const {
    char* block = tiletube_storage_keys();
    std::vector<std::string> keys;
    // Each step skips the key just added and its zero byte: for "ab" and "c" the offsets are 0, 3
    // and 5, where the closing zero ends the loop.
    for (const char* at = block; *at != '\0'; at += keys.back().size() + 1)
        keys.emplace_back(at);
    std::free(block);
    return keys;
}

}  // namespace Engine
