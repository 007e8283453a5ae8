#pragma once

#include <string>

#include "ball_run/announcements/AnnouncementsConfig.h"
#include "ball_run/announcements/IAnnouncementsService.h"
#include "platform/scene/Component.h"

namespace Scripts::Announcements {

// Creates the floating labels, as its own children, on the UI canvas it sits on.
class AnnouncementsSpawner final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    void Construct(AnnouncementsConfig& config, IAnnouncementsService& service);
    // A label with this text and colour at the screen position (fractions of the screen).
    AnnouncementLabel* SpawnAnnouncement(const std::string& text, const Engine::Color& color,
                                         const Engine::Vector2& position);

private:
    AnnouncementsConfig* _config = nullptr;
    Engine::Transform* _transformCached = nullptr;
};

}  // namespace Scripts::Announcements
