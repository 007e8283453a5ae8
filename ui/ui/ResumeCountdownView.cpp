/*
 * Polls the pause service every frame and mirrors the remaining countdown on the dial, label and
 * ring.
 */
#include "ui/ui/ResumeCountdownView.h"

#include <cmath>
#include <string>

#include "frame/pause/IPauseService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Scripts::UI {

// The ring's scale when the countdown ends, against 1 when it starts.
constexpr float kRingEndScale = 0.55f;

void ResumeCountdownView::Construct(Pause::IPauseService& pauseService) {
    _pauseService = &pauseService;
}

void ResumeCountdownView::Awake() {
    if (dial)
        dial->SetActive(false);
}

void ResumeCountdownView::Update() {
    const float left = _pauseService ? _pauseService->CountdownRemaining() : 0.0f;
    const bool counting = left > 0.0f;
    if (dial && dial->activeSelf() != counting)
        dial->SetActive(counting);
    if (!counting) {
        // No countdown shows -1, so the next one writes its label even when it starts at the
        // number last shown.
        _shownSeconds = -1;
        return;
    }
    // Rounded up: 2.1 seconds left reads 3, and 0 never appears while counting.
    const int seconds = static_cast<int>(std::ceil(left));
    if (label && seconds != _shownSeconds)
        label->SetText(std::to_string(seconds));
    _shownSeconds = seconds;
    if (ring) {
        const float total = _pauseService->CountdownSeconds();
        const float part = total > 0.0f ? left / total : 0.0f;
        // Linear from 1 down to kRingEndScale: with half the time left, 0.55 + 0.45 * 0.5 = 0.775.
        const float scale = kRingEndScale + (1.0f - kRingEndScale) * part;
        ring->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

}  // namespace Scripts::UI
