#pragma once

#include "platform/container/Installer.h"

namespace Scripts::CameraShake {

// Binds the feedback that follows play: the play sounds, the camera shake and the play haptics, all
// created eagerly. Listed after the puzzle and audio installers, whose services they need.
class PlayFeedbackInstaller final : public Engine::Installer {
public:
    template <class V>
    void Describe(V&) {}
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Scripts::CameraShake
