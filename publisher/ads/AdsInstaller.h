#pragma once

#include "platform/container/Installer.h"

namespace Scripts::Ads {

class AdsInstaller final : public Engine::Installer {
public:
    template <class V>
    void Describe(V&) {}
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Scripts::Ads
