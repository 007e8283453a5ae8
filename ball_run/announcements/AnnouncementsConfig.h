/*
 * Holds the label template from which the spawner makes a new label when it has no hidden one to
 * show again.
 */
#pragma once

#include "ball_run/announcements/AnnouncementLabel.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"

namespace Scripts::Announcements {

// The template of the floating labels.
class AnnouncementsConfig final : public Engine::Asset {
public:
    Engine::Prefab<AnnouncementLabel> labelPrefab;

    template <class V>
    void Describe(V& v) {
        v.Field("labelPrefab", labelPrefab);
    }
};

}  // namespace Scripts::Announcements
