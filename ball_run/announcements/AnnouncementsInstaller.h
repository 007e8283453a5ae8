#pragma once

#include "ball_run/announcements/AnnouncementsConfig.h"
#include "ball_run/announcements/AnnouncementsService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::Announcements {

// Registers the announcements config and binds the announcements service, built eagerly.
class AnnouncementsInstaller final
    : public Engine::ServiceInstaller<AnnouncementsConfig, IAnnouncementsService, AnnouncementsService,
                                      Engine::Creation::Eager> {};

}  // namespace Scripts::Announcements
