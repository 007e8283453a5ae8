#include "ui/ui/NextStageLabelBackground.h"

#include "frame/stages/IStagesService.h"
#include "platform/ui/Image.h"

namespace Scripts::UI {

void NextStageLabelBackground::Awake() {
    _image = GetComponent<Engine::Image>();
    _connections.Add(_stagesService->OnStageProgressChanged(), [this](float p) { OnProgressChanged(p); });
}

void NextStageLabelBackground::OnProgressChanged(float progress) {
    _image->SetEnabled(progress >= 1.0f);
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void NextStageLabelBackground::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
