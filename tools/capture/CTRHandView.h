#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tools/capture/CTRHandConfig.h"

namespace Scripts::Tools {

// Draws the hand picture at the pointer: it fades in while the pointer is held and out when
// released, and shrinks a little while pressed, so viewers of a capture see where and when the
// player touches. It never takes touches itself.
class CTRHandView final : public Engine::Component {
public:
    CTRHandConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }

    float animateTimer() const { return _animateTimer; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetUpHand();
    Engine::Vector2 CanvasSize() const;

    Engine::Canvas* _canvasTransform =
        nullptr;  // the nearest enclosing canvas: its rectangle covers the screen
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Image* _handImage = nullptr;
    float _animateTimer = 0.0f;  // press animation, 0 released .. 1 fully pressed
};

}  // namespace Scripts::Tools
