#pragma once

#include "platform/web/IWebStorage.h"

namespace Engine {

// The browser's local storage of this site: kept across reloads and restarts, written at once.
class BrowserStorage final : public IWebStorage {
public:
    std::optional<std::string> Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& text) override;
    void Remove(const std::string& key) override;
    std::vector<std::string> Keys() const override;
};

}  // namespace Engine
