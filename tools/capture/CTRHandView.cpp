/*
 * Draws a hand that follows the pointer, fades in while the pointer is held and shrinks on a
 * press. Awake finds the parts, Start applies the config once, and Update advances fade, scale and
 * position. The sprite, angle and showHand are read only in the setup, so later changes to them do
 * not show, whereas the speeds apply from the next frame. Without a config, setup and Update do
 * nothing.
 */
#include "tools/capture/CTRHandView.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Scripts::Tools {

void CTRHandView::Awake() {
    _rectTransform = GetComponent<Engine::RectTransform>();
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    // The group is added when absent because SetUpHand and Update use it without a null check.
    if (!_canvasGroup)
        _canvasGroup = gameObject().AddComponent<Engine::CanvasGroup>();
    _handImage = GetComponentInChildren<Engine::Image>(true);
    _canvasTransform = GetComponentInParent<Engine::Canvas>();
}

void CTRHandView::Start() {
    SetUpHand();
}

void CTRHandView::SetUpHand() {
    if (!config)
        return;
    if (_handImage)
        _handImage->SetEnabled(config->showHand);
    if (_rectTransform) {
        // Both anchors sit in the bottom left corner, so anchoredPosition counts from the corner
        // the pointer position counts from.
        _rectTransform->anchorMin = {0.0f, 0.0f};
        _rectTransform->anchorMax = {0.0f, 0.0f};
    }
    transform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, config->angle));
    transform().SetLocalScale({config->scale, config->scale, config->scale});
    _canvasGroup->alpha = config->alwaysVisible ? 1.0f : 0.0f;
    // The overlay must never take a touch meant for the game below it.
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
    if (_handImage)
        _handImage->sprite = config->hand;
}

Engine::Vector2 CTRHandView::CanvasSize() const {
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(Engine::Screen::height())};
    if (!_canvasTransform)
        return screen;
    // A screen 1080 pixels wide at scale factor 2 gives a canvas 540 units wide. A factor of zero
    // falls back to pixels, which avoids a division by zero.
    const float scale = _canvasTransform->scaleFactor();
    return scale > 0.0f ? Engine::Vector2{screen.x / scale, screen.y / scale} : screen;
}

void CTRHandView::Update() {
    if (!config)
        return;
    // Real time, so the hand keeps answering while the tutorial freezes the game.
    const float dt = Engine::Time::unscaledDeltaTime();
    const bool held = Engine::Input::GetMouseButton(0);

    const float fadeStep = dt * config->fadeSpeed;
    // At fadeSpeed 5 a full fade takes 0.2 s, about 12 frames at 60 per second.
    const float alpha = _canvasGroup->alpha + (held || config->alwaysVisible ? fadeStep : -fadeStep);
    _canvasGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);

    if (config->playTapAnimation) {
        const float step = dt * config->scaleSpeed;
        _animateTimer = std::clamp(_animateTimer + (held ? step : -step), 0.0f, 1.0f);
        // The timer blends from the base scale to scaleAmount times it: with scale 1 and
        // scaleAmount 0.8, a timer of 0.5 gives 0.9 and a timer of 1 gives 0.8.
        const float s = config->scale * (1.0f + (config->scaleAmount - 1.0f) * _animateTimer);
        transform().SetLocalScale({s, s, s});
    }

    if (_rectTransform) {
        const Engine::Vector3 pointer = Engine::Input::mousePosition();
        const int screenWidth = Engine::Screen::width();
        const int screenHeight = Engine::Screen::height();
        if (screenWidth > 0 && screenHeight > 0) {
            const Engine::Vector2 canvas = CanvasSize();
            // The pointer becomes a fraction of the screen and then canvas units: x 270 of 1080 is
            // 0.25, which is 135 on a canvas 540 wide.
            _rectTransform->anchoredPosition = {pointer.x / static_cast<float>(screenWidth) * canvas.x,
                                                pointer.y / static_cast<float>(screenHeight) * canvas.y};
        }
    }
}

}  // namespace Scripts::Tools
