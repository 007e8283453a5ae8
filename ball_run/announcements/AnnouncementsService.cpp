/*
 * Takes requests for floating labels and passes them to listeners and to the registered spawner.
 * The shorter forms of Show fill in white or the screen centre and end in the full form.
 */
#include "ball_run/announcements/AnnouncementsService.h"

#include "ball_run/announcements/AnnouncementsSpawner.h"

namespace Scripts::Announcements {

namespace {
constexpr Engine::Vector2 kScreenCentre{0.5f, 0.5f};
}

void AnnouncementsService::Construct(AnnouncementsConfig& config) {
    _config = &config;
}

void AnnouncementsService::Show(const std::string& text) {
    Show(text, Engine::Color::White(), kScreenCentre);
}

void AnnouncementsService::Show(const std::string& text, const Engine::Color& color) {
    Show(text, color, kScreenCentre);
}

void AnnouncementsService::Show(const std::string& text, const Engine::Vector2& position) {
    Show(text, Engine::Color::White(), position);
}

void AnnouncementsService::Show(const std::string& text, const Engine::Color& color,
                                const Engine::Vector2& position) {
    // Listeners hear of the request before a label is made, and also when no spawner is there to
    // make one.
    _onAnnouncement.Raise(text, color, position);
    // A spawner that went with its scene is no spawner.
    if (AnnouncementsSpawner* spawner = _spawner.Get())
        spawner->SpawnAnnouncement(text, color, position);
}

// A later registration replaces the earlier one, so one spawner at a time gets the requests.
void AnnouncementsService::RegisterLabelSpawner(AnnouncementsSpawner& spawner) {
    _spawner = Engine::Handle<AnnouncementsSpawner>(&spawner);
}

}  // namespace Scripts::Announcements
