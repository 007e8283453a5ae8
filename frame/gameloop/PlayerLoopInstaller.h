#pragma once

#include "platform/container/Installer.h"

namespace Scripts::GameLoop {

class PlayerLoopInstaller final : public Platform::Installer {
public:
    template <class V>
    void Describe(V&) {}
    void InstallBindings(Platform::Container& container) override;
};

}  // namespace Scripts::GameLoop
