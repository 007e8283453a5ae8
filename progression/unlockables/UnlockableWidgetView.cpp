/*
 * Drives one shop cell: its owner calls Initialize once and RefreshState on each change, and a
 * click goes back out as OnItemClicked without being judged here. ShowLockedPrice and PlayReveal
 * lay short tweens over that state. Both move _wiggleTransform, so each kills the tween running on
 * it before starting its own. The price tag's time on screen is kept in _priceTimer, which Update
 * counts down.
 */
#include "progression/unlockables/UnlockableWidgetView.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::Unlockables {

void UnlockableWidgetView::Awake() {
    _buttonCached = GetComponent<Engine::Button>();
    if (_buttonCached)
        _connections.Add(_buttonCached->onClick, [this] { DispatchClickedEvent(); });
    // With no transform assigned, the whole widget turns and scales.
    if (!_wiggleTransform)
        _wiggleTransform = &transform();
    if (_revealFlash)
        _revealFlash->SetAlpha(0.0f);
    HidePrice();
}

void UnlockableWidgetView::Update() {
    // Zero or less means no price is showing, so an idle widget stops here each frame.
    if (_priceTimer <= 0.0f)
        return;
    _priceTimer -= Engine::Time::unscaledDeltaTime();
    if (_priceTimer <= 0.0f)
        HidePrice();
}

void UnlockableWidgetView::HidePrice() {
    _priceTimer = 0.0f;
    if (_priceTag)
        _priceTag->SetActive(false);
}

void UnlockableWidgetView::ShowLockedPrice(int price) {
    if (_priceLabel)
        _priceLabel->SetText(std::to_string(price));
    if (_priceTag) {
        Engine::Transform& tag = _priceTag->transform();
        // Only a hidden tag pops in from zero scale. A repeated tap leaves it standing and renews
        // the time below: with 2.5 seconds, a second tap at 2.0 keeps the price up until 4.5.
        if (!_priceTag->activeSelf()) {
            _priceTag->SetActive(true);
            tag.SetLocalScale(Engine::Vector3::Zero());
            Engine::Tweens::DOScale(tag, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack).SetUnscaled();
        }
    }
    _priceTimer = priceShowTime;
    if (_wiggleTransform && !Assists::AssistSettings::ReduceMotion()) {
        // A new tap starts the wiggle again from rest rather than adding to a swing under way.
        Engine::Tweens::Kill(_wiggleTransform, true);
        Engine::Tweens::DOPunchRotation(*_wiggleTransform, {0.0f, 0.0f, wiggleAngle}, wiggleDuration, 6, 0.8f)
            .SetUnscaled();
    }
}

void UnlockableWidgetView::PlayReveal() {
    HidePrice();
    if (_wiggleTransform && !Assists::AssistSettings::ReduceMotion()) {
        Engine::Tweens::Kill(_wiggleTransform, true);
        // The pop starts at 60 % and OutBack carries it a little past full size before it settles
        // at 1.
        _wiggleTransform->SetLocalScale({0.6f, 0.6f, 1.0f});
        Engine::Tweens::DOScale(*_wiggleTransform, 1.0f, revealDuration)
            .SetEase(Engine::Ease::OutBack)
            .SetUnscaled();
    }
    if (_revealFlash) {
        Engine::Tweens::Kill(_revealFlash);
        _revealFlash->SetAlpha(1.0f);
        Engine::Tweens::DOFade(*_revealFlash, 0.0f, revealDuration)
            .SetEase(Engine::Ease::InQuad)
            .SetUnscaled();
    }
}

void UnlockableWidgetView::OnDestroy() {
    _connections.Clear();
}

void UnlockableWidgetView::Initialize(const UnlockableConfig& config) {
    // Keeps the address, not a copy: the config must outlive the widget, and the grid finds a
    // widget by comparing this pointer.
    item = &config;
    if (_uiImage)
        _uiImage->sprite = config.storeImage;
    if (_nameLabel) {
        _nameLabel->translationCode = config.nameCode;
        _nameLabel->OnLanguageChanged("");
    }
}

void UnlockableWidgetView::RefreshState(bool unlocked, bool selected) {
    // An item bought while its price is up must not go on showing it.
    if (unlocked)
        HidePrice();
    if (_lockedState)
        _lockedState->SetAlpha(!unlocked && !selected ? 1.0f : 0.0f);
    if (_unlockedState)
        _unlockedState->SetAlpha(unlocked && !selected ? 1.0f : 0.0f);
    if (_selectedState)
        _selectedState->SetAlpha(unlocked && selected ? 1.0f : 0.0f);
}

void UnlockableWidgetView::DispatchClickedEvent() {
    if (item)
        OnItemClicked.Raise(*item);
}

}  // namespace Scripts::Unlockables
