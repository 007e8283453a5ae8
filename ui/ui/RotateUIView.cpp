/*
 * Scales the turn by frame time, so 0.5 seconds gives 60 degrees.
 */
#include "ui/ui/RotateUIView.h"

#include "platform/core/Time.h"

namespace Scripts::UI {

void RotateUIView::Update() {
    _transformCached->Rotate({0.0f, 0.0f, _rotateSpeed * Engine::Time::deltaTime()});
}

}  // namespace Scripts::UI
