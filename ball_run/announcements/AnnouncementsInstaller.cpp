/*
 * Puts the announcements config and an eagerly created service into the container, and reports an
 * error on the config field when the asset loads without one.
 */
#include "ball_run/announcements/AnnouncementsInstaller.h"

#include "ball_run/announcements/AnnouncementsService.h"
#include "platform/container/Container.h"

namespace Scripts::Announcements {

void AnnouncementsInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<AnnouncementsConfig>(config);
    container.Bind<IAnnouncementsService, AnnouncementsService>(Engine::Creation::Eager);
}

void AnnouncementsInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected an AnnouncementsConfig");
}

}  // namespace Scripts::Announcements
