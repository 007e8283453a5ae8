#pragma once

#include "ball_run/announcements/AnnouncementsConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::Announcements {

// Registers the announcements config and binds the announcements service, built eagerly.
class AnnouncementsInstaller final : public Engine::Installer {
public:
    AnnouncementsConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Announcements
