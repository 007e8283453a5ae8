#include "ball_run/announcements/AnnouncementsSpawner.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Scripts::Announcements {

namespace {
// Labels showing at once in busy play (each lives under a second), kept without growing the list.
constexpr std::size_t kExpectedLabels = 8;
}  // namespace

void AnnouncementsSpawner::Construct(AnnouncementsConfig& config, IAnnouncementsService& service) {
    _config = &config;
    _transformCached = &transform();
    _labels.reserve(kExpectedLabels);
    service.RegisterLabelSpawner(*this);
}

AnnouncementLabel* AnnouncementsSpawner::FreeLabel() {
    for (const Engine::Handle<AnnouncementLabel>& handle : _labels)
        if (AnnouncementLabel* label = handle.Get(); label && label->IsFree())
            return label;
    return nullptr;
}

AnnouncementLabel* AnnouncementsSpawner::SpawnAnnouncement(const std::string& text,
                                                           const Engine::Color& color,
                                                           const Engine::Vector2& position) {
    if (!_config || !_transformCached)
        return nullptr;
    AnnouncementLabel* label = FreeLabel();
    if (label) {
        // Drawn over the labels still showing, as a new one would be.
        label->transform().SetAsLastSibling();
        label->Replay();
    } else {
        label = _config->labelPrefab.Instantiate(_transformCached);
        if (!label)
            return nullptr;
        std::erase_if(_labels, [](const Engine::Handle<AnnouncementLabel>& h) { return !h.Get(); });
        _labels.emplace_back(label);
    }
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
