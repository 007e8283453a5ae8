#include "ball_run/announcements/AnnouncementsSpawner.h"

#include "platform/ui/RectTransform.h"

namespace Scripts::Announcements {

void AnnouncementsSpawner::Construct(AnnouncementsConfig& config, IAnnouncementsService& service) {
    _config = &config;
    _transformCached = &transform();
    service.RegisterLabelSpawner(*this);
}

AnnouncementLabel* AnnouncementsSpawner::SpawnAnnouncement(const std::string& text,
                                                           const Engine::Color& color,
                                                           const Engine::Vector2& position) {
    if (!_config || !_transformCached)
        return nullptr;
    AnnouncementLabel* label = _config->labelPrefab.Instantiate(_transformCached);
    if (!label)
        return nullptr;
    // The spawner covers the screen, so pinning the label's anchors at the screen fractions puts it
    // on that screen point whatever the canvas scale.
    if (auto* rect = label->GetComponent<Engine::RectTransform>()) {
        rect->anchorMin = position;
        rect->anchorMax = position;
        rect->anchoredPosition = Engine::Vector2::Zero();
    }
    label->transform().SetLocalRotation(Engine::Quaternion::Identity());
    label->Show(text, color);
    return label;
}

}  // namespace Scripts::Announcements
