#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Scripts::UI {

// Base of every screen, pop-up and panel: shows and hides the canvas group on its own object with a
// short fade on real time, so fades keep running while the game is frozen.
class Window : public Engine::Component {
public:
    // Raised by Open(); handlers see the new state.
    Engine::Event<> Opened;
    // Raised by Close() and Close(float); handlers see the new state.
    Engine::Event<> Closed;

    bool openOnStart = false;
    // A pop-up stands over the screens: while open it is on the stack of open pop-ups, and the back
    // key goes to the top-most one first.
    bool popUp = false;

    template <class V>
    void Describe(V& v) {
        v.Field("openOnStart", openOnStart);
        v.Field("popUp", popUp);
    }

    // Class-level: raised whenever any window opens or closes, with the window in its new state.
    // Only a window raises it.
    static Engine::EventView<const Window&> OpenStateChanged();

    // The open pop-up opened last, or null when none is open.
    static Window* TopPopUp();
    // Whether a press at this screen point (pixels, origin bottom-left) lands on an open pop-up or
    // its backdrop: such a press is the UI's alone and steers nothing.
    static bool IsModalAt(Engine::Vector2 screenPoint);

    // True while the window is open or opening.
    bool IsOpened() const { return _isOpened; }
    // Interactable at once, fades in from transparent, raises Opened.
    void Open();
    // Stays transparent for delay seconds, then fades in; interactable once fully shown. Raises nothing.
    void Open(float delay);
    // Not interactable at once, fades out from opaque, raises Closed. A window that is not shown
    // stays hidden: it never flashes up to fade out.
    void Close();
    // As Close(), but an open window stays opaque for delay seconds before fading out.
    void Close(float delay);

    // The drawn fade position before clamping (for tests and tools).
    float animationTimer() const { return _animationTimer; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr float _animationSpeed = 3.0f;  // opacity units per second: a full fade takes 1/3 s

    void AnnounceState() const;
    void LeavePopUpStack();
    static std::vector<Engine::Handle<Window>>& OpenPopUps();

    Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isOpened = false;
    float _animationTimer = 0.0f;
};

}  // namespace Scripts::UI
