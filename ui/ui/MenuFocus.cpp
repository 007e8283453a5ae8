/*
 * Turns key presses into one remembered button and keeps a ring drawn round it. A key enters at
 * OnButtonPressed, which either clicks the focused button or calls Move; Move gathers the
 * reachable buttons afresh and hands its pick to Show. LateUpdate then checks, while the ring is
 * up, that the pick can still be tapped, and either places the ring again or hides it. Construct
 * makes the key subscription, so no key arrives before it has run, and without a ring object
 * nothing ever counts as focused.
 */
#include "ui/ui/MenuFocus.h"

#include <algorithm>
#include <cmath>

#include "ball_run/playercontrol/IPlayerControlService.h"
#include "frame/stages/IStagesService.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQueries.h"

namespace Scripts::UI {

using Engine::Button;
using Engine::Input;
using Engine::KeyCode::DownArrow;
using Engine::KeyCode::KeypadEnter;
using Engine::KeyCode::LeftArrow;
using Engine::KeyCode::Return;
using Engine::KeyCode::RightArrow;
using Engine::KeyCode::Space;
using Engine::KeyCode::Tab;
using Engine::KeyCode::UpArrow;

namespace {
// Buttons whose centres lie this close in height (screen pixels) read as one row.
constexpr float kRowTolerance = 24.0f;

// A button without a RectTransform yields an empty rect, so its area is zero and it loses to one
// with a real size when Move looks for the largest.
Engine::Rect RectOf(const Button& button) {
    const Engine::UiBehaviour* ui = button.gameObject().GetComponent<Engine::RectTransform>();
    return ui ? ui->GetWorldRect() : Engine::Rect{};
}
}  // namespace

void MenuFocus::Construct(PlayerControl::IPlayerControlService& playerControlService,
                          Stages::IStagesService& stagesService) {
    _playerControlService = &playerControlService;
    _stagesService = &stagesService;
    _connections.Add(playerControlService.OnPhysicalButtonPressed(),
                     [this](int key) { OnButtonPressed(key); });
}

void MenuFocus::Awake() {
    _ringRect = ring ? ring->GetComponent<Engine::RectTransform>() : nullptr;
    if (ring)
        ring->SetActive(false);
}

void MenuFocus::OnDestroy() {
    _connections.Clear();
}

// The ring's active state is part of the focus: while it is hidden this gives null, whatever
// _focused still refers to.
Button* MenuFocus::Focused() const {
    return ring && ring->activeSelf() ? _focused.Get() : nullptr;
}

void MenuFocus::Collect(std::vector<Button*>& out) const {
    out.clear();
    gameObject().world().ForEachComponent<Button>([&](Button& button) {
        if (button.IsInteractable() && Engine::UiQueries::IsVisibleAndTappable(button.gameObject()))
            out.push_back(&button);
    });
    std::stable_sort(out.begin(), out.end(), [](const Button* a, const Button* b) {
        const Engine::Vector2 ca = RectOf(*a).center();
        const Engine::Vector2 cb = RectOf(*b).center();
        if (std::abs(ca.y - cb.y) > kRowTolerance)
            return ca.y > cb.y;  // higher on the screen first (origin bottom-left)
        return ca.x < cb.x;
    });
}

void MenuFocus::OnButtonPressed(int key) {
    const bool playing = _stagesService && _stagesService->IsPlaying();
    switch (key) {
        case Tab:
            Move(Input::GetKey(Engine::KeyCode::LeftShift) || Input::GetKey(Engine::KeyCode::RightShift) ? -1
                                                                                                         : 1);
            break;
        case DownArrow:
            Move(1);
            break;
        case UpArrow:
            Move(-1);
            break;
        case RightArrow:
            if (!playing)  // while playing the arrows steer the ball
                Move(1);
            break;
        case LeftArrow:
            if (!playing)
                Move(-1);
            break;
        case Return:
        case KeypadEnter:
        case Space:
            // Reachability is tested again at the press, since it may have changed after the ring
            // was last checked. If the test fails, Space does nothing, while Enter goes through
            // Move(0) to the largest reachable button.
            if (Button* focused = Focused(); focused && focused->IsInteractable() &&
                                             Engine::UiQueries::IsVisibleAndTappable(focused->gameObject()))
                focused->Click();
            else if (key != Space)
                Move(0);  // nothing focused yet: Enter shows where it would press
            break;
        default:
            break;
    }
}

// A step of 0 asks for a focus without advancing: it keeps a current button that is still
// reachable and otherwise picks the largest. With nothing focused, a step of 1 or -1 also lands on
// the largest, and its direction is ignored. Among equal areas the first in reading order wins, as
// max_element keeps the first maximum.
void MenuFocus::Move(int step) {
    Collect(_candidates);
    if (_candidates.empty()) {
        Hide();
        return;
    }
    Button* current = Focused();
    const auto at = std::find(_candidates.begin(), _candidates.end(), current);
    if (!current || at == _candidates.end() || step == 0) {
        if (current && at != _candidates.end() && step == 0)
            return;
        // The first focus, or the focused button went out of reach: the screen's main action.
        const auto largest =
            std::max_element(_candidates.begin(), _candidates.end(), [](Button* a, Button* b) {
                const Engine::Rect ra = RectOf(*a);
                const Engine::Rect rb = RectOf(*b);
                return ra.width * ra.height < rb.width * rb.height;
            });
        Show(*largest);
        return;
    }
    const auto count = static_cast<long>(_candidates.size());
    // Adding count before the last remainder keeps the index from going negative, so focus wraps
    // at both ends. With 4 buttons, stepping -1 from index 0 gives (0 - 1 + 4) % 4 = 3, and
    // stepping 1 from index 3 gives (3 + 1 + 4) % 4 = 0.
    const long index = ((at - _candidates.begin()) + step % count + count) % count;
    Show(_candidates[static_cast<std::size_t>(index)]);
}

void MenuFocus::Show(Button* button) {
    // Set before PlaceRing, which reads _focused to find the rect to surround.
    _focused = button;
    if (ring)
        ring->SetActive(true);
    PlaceRing();
}

void MenuFocus::Hide() {
    _focused = nullptr;
    if (ring && ring->activeSelf())
        ring->SetActive(false);
}

void MenuFocus::LateUpdate() {
    if (!ring || !ring->activeSelf())
        return;
    // A tap means a pointer is in use: the ring waits for the next key.
    Button* focused = _focused.Get();
    // The handle is tested for null first because the button may have been destroyed since the
    // last frame.
    if (Input::GetMouseButtonDown(0) || !focused || !focused->IsInteractable() ||
        !Engine::UiQueries::IsVisibleAndTappableAsLaidOut(focused->gameObject())) {
        Hide();
        return;
    }
    // Placed again on every frame it shows, so the ring follows a button that moves or resizes.
    PlaceRing();
}

void MenuFocus::PlaceRing() {
    Button* focused = _focused.Get();
    if (!_ringRect || !focused)
        return;
    const Engine::Canvas* canvas = ring->GetComponentInParent<Engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactorFor({static_cast<float>(Engine::Screen::width()),
                                                         static_cast<float>(Engine::Screen::height())})
                               : 1.0f;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // scales, before the divisions below.
    if (!(scale > 0.0f))
        return;
    const Engine::Rect r = RectOf(*focused);
    // The ring's canvas spans the screen from its lower-left corner, in reference pixels.
    _ringRect->anchorMin = Engine::Vector2{0.0f, 0.0f};
    _ringRect->anchorMax = Engine::Vector2{0.0f, 0.0f};
    _ringRect->pivot = Engine::Vector2{0.5f, 0.5f};
    _ringRect->anchoredPosition = r.center() / scale;
    // Screen pixels are divided by the scale, then the margin is added on both sides. At scale 2
    // and margin 14, a 200 by 100 pixel button gets a ring of 128 by 78.
    _ringRect->sizeDelta = Engine::Vector2{r.width / scale + 2.0f * margin, r.height / scale + 2.0f * margin};
}

}  // namespace Scripts::UI
