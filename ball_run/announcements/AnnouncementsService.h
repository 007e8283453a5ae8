/*
 * Takes requests for floating labels and passes each on in two ways: as an event to listeners and,
 * once a spawner has registered, as a label on screen. The spawner registers itself from its own
 * Construct, so a request can come before there is one.
 */
#pragma once

#include "ball_run/announcements/AnnouncementsConfig.h"
#include "ball_run/announcements/IAnnouncementsService.h"
#include "platform/core/Handle.h"

namespace Scripts::Announcements {

class AnnouncementsService final : public IAnnouncementsService {
public:
    void Construct(AnnouncementsConfig& config);

    void Show(const std::string& text) override;
    void Show(const std::string& text, const Engine::Color& color) override;
    void Show(const std::string& text, const Engine::Vector2& position) override;
    void Show(const std::string& text, const Engine::Color& color, const Engine::Vector2& position) override;
    void RegisterLabelSpawner(AnnouncementsSpawner& spawner) override;
    Engine::EventView<const std::string&, const Engine::Color&, const Engine::Vector2&> OnAnnouncement()
        override {
        return _onAnnouncement;
    }

private:
    AnnouncementsConfig* _config = nullptr;
    // A handle, not a plain pointer, because the spawner is a scene component that this service
    // does not own.
    Engine::Handle<AnnouncementsSpawner> _spawner;
    Engine::Event<const std::string&, const Engine::Color&, const Engine::Vector2&> _onAnnouncement;
};

}  // namespace Scripts::Announcements
