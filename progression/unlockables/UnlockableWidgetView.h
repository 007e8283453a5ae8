#pragma once

#include "localisation/translation/TranslatableUILabel.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/unlockables/UnlockableConfig.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Scripts::Unlockables {

// One item of the shop grid: its picture, its name and three looks (locked, unlocked, selected). A locked
// item that is tapped wiggles and shows its price for a moment; a bought one pops in with a flash.
// Both run on real time, so they play while the shop holds a stage frozen; with reduced motion
// nothing turns or scales, the price and the flash still show.
class UnlockableWidgetView final : public Engine::Component {
public:
    // Raised with the widget's item when it is clicked.
    Engine::Event<const UnlockableConfig&> OnItemClicked;
    const UnlockableConfig* item = nullptr;

    Engine::Image* _uiImage = nullptr;
    Translation::TranslatableUILabel* _nameLabel = nullptr;  // the item's name, in the player's language
    Engine::CanvasGroup* _lockedState = nullptr;
    Engine::CanvasGroup* _unlockedState = nullptr;
    Engine::CanvasGroup* _selectedState = nullptr;
    Engine::GameObject* _priceTag = nullptr;  // shown over a locked item when it is tapped
    Engine::Text* _priceLabel = nullptr;
    Engine::Image* _revealFlash = nullptr;          // bright plate that fades off a bought item
    Engine::Transform* _wiggleTransform = nullptr;  // turned by the wiggle and scaled by the reveal
    float priceShowTime = 2.5f;                     // seconds the price stays after a tap
    float wiggleAngle = 14.0f;                      // degrees of the first swing of the wiggle
    float wiggleDuration = 0.45f;
    float revealDuration = 0.5f;  // seconds of the pop and of the flash's fade

    template <class V>
    void Describe(V& v) {
        v.Field("_uiImage", _uiImage);
        v.Field("_nameLabel", _nameLabel);
        v.Field("_lockedState", _lockedState);
        v.Field("_unlockedState", _unlockedState);
        v.Field("_selectedState", _selectedState);
        v.Field("_priceTag", _priceTag);
        v.Field("_priceLabel", _priceLabel);
        v.Field("_revealFlash", _revealFlash);
        v.Field("_wiggleTransform", _wiggleTransform);
        v.Field("priceShowTime", priceShowTime);
        v.Field("wiggleAngle", wiggleAngle);
        v.Field("wiggleDuration", wiggleDuration);
        v.Field("revealDuration", revealDuration);
    }

    // Shows this item's shop picture.
    void Initialize(const UnlockableConfig& config);
    // Shows exactly one look: locked, unlocked, or selected.
    void RefreshState(bool unlocked, bool selected);
    // A tap on the locked item: it wiggles and says what it will cost.
    void ShowLockedPrice(int price);
    // The item was just bought: it pops in with a flash.
    void PlayReveal();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DispatchClickedEvent();
    void HidePrice();

    float _priceTimer = 0.0f;  // real seconds the price tag has left on screen

    Engine::Button* _buttonCached = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
