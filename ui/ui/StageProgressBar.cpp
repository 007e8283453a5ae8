#include "ui/ui/StageProgressBar.h"

#include <algorithm>

#include "frame/stages/IStagesService.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace Scripts::UI {

void StageProgressBar::Awake() {
    _targetImage = GetComponent<Engine::RectTransform>();
    if (!_targetImage)
        _targetImage = gameObject().AddComponent<Engine::RectTransform>();
    _connections.Add(_stagesService->OnStageProgressChanged(), [this](float p) { OnProgressChanged(p); });
}

float StageProgressBar::Width() const {
    return _targetImage->SizeIn(_targetImage->parentSize()).x;
}

void StageProgressBar::SetWidth(float width) {
    // The anchors' share of the parent stays; sizeDelta takes the rest.
    const float anchored =
        (_targetImage->anchorMax->x - _targetImage->anchorMin->x) * _targetImage->parentSize().x;
    _targetImage->SetSizeDelta({width - anchored, _targetImage->sizeDelta->y});
}

void StageProgressBar::OnProgressChanged(float progress) {
    _targetFill = progress;
    if (progress == 0.0f)
        SetWidth(0.0f);
}

void StageProgressBar::Update() {
    const float target = minWidth + (maxWidth - minWidth) * std::clamp(_targetFill, 0.0f, 1.0f);
    const float t = std::clamp(Engine::Time::deltaTime() * _lerpSpeed, 0.0f, 1.0f);
    const float current = Width();
    SetWidth(current + (target - current) * t);
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void StageProgressBar::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
