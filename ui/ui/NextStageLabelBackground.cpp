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

// Stops listening the moment it is destroyed, so nothing raised while its scene is torn down reaches
// it. (The services outlive every scene object: the connections would also end safely later.)
void NextStageLabelBackground::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
