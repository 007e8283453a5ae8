/*
 * Each frame sets the picture's scale to one after touch or mouse input and to zero otherwise,
 * writing the transform only on a change.
 */
#include "localisation/tutorial/PointerHintView.h"

#include "platform/input/Input.h"

namespace Scripts::Tutorial {

void PointerHintView::Update() {
    const Engine::InputDevice device = Engine::Input::lastDevice();
    const bool pointer = device == Engine::InputDevice::Touch || device == Engine::InputDevice::Mouse;
    const float scale = pointer ? 1.0f : 0.0f;
    if (transform().localScale().x != scale)
        transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Scripts::Tutorial
