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

// At shutdown the services are freed before the scene objects: let go of them while they exist.
void NextStageLabelBackground::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
