#pragma once

#include <string>
#include <vector>

#include "ball_run/announcements/AnnouncementsConfig.h"
#include "ball_run/announcements/IAnnouncementsService.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Scripts::Announcements {

// Shows the floating labels, as its own children, on the UI canvas it sits on. Labels whose life has
// ended are shown again; a new one is made only when all are showing.
class AnnouncementsSpawner final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    void Construct(AnnouncementsConfig& config, IAnnouncementsService& service);
    // A label with this text and colour at the screen position (fractions of the screen).
    AnnouncementLabel* SpawnAnnouncement(const std::string& text, const Engine::Color& color,
                                         const Engine::Vector2& position);

private:
    AnnouncementLabel* FreeLabel();

    AnnouncementsConfig* _config = nullptr;
    std::vector<Engine::Handle<AnnouncementLabel>> _labels;
    Engine::Transform* _transformCached = nullptr;
};

}  // namespace Scripts::Announcements
