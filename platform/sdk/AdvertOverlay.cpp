/*
 * Builds the advert canvas once and then keeps it in step with the SDK by polling. Create
 * assembles a banner strip and a full-screen interstitial, both hidden, and stores pointers to the
 * parts that change later. Refresh reads LocalSdk::Display() and switches those parts on or off,
 * then updates the countdown and time bar. Data flows one way: nothing here writes back to the
 * SDK, so an advert's timing is decided there alone.
 */
#include "platform/sdk/AdvertOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine::Quor {
namespace {

// Layout in reference pixels of the 1080x1920 portrait canvas.
constexpr float kBannerHeight = 150.0f;  // clear of the game's lowest controls
constexpr float kCardWidth = 860.0f;
constexpr float kCardHeight = 1000.0f;
constexpr float kBadgeSize = 96.0f;
constexpr float kTimeBarWidth = 640.0f;
constexpr float kTimeBarHeight = 24.0f;

const Color kScrim{0.04f, 0.05f, 0.08f, 0.97f};
const Color kCard{0.13f, 0.15f, 0.21f, 1.0f};
const Color kAccent{0.98f, 0.78f, 0.18f, 1.0f};
const Color kTitle{1.0f, 1.0f, 1.0f, 1.0f};
const Color kMuted{0.68f, 0.71f, 0.80f, 1.0f};
const Color kTrack{0.24f, 0.27f, 0.35f, 1.0f};
const Color kBannerFill{0.10f, 0.11f, 0.15f, 1.0f};

// Adds a child of parent and places it by anchors given as fractions of the parent. Where both
// anchors are the same point, size is the element's own size. Where they span the parent, size is
// added to that span: {0, 0} covers the parent exactly and a negative value leaves a margin.
GameObject* Element(World& world, const char* name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 pivot, Vector2 size, Vector2 position) {
    GameObject* o = world.CreateObject(name, &parent.transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return o;
}

// Returns the image so that a caller can turn off raycastTarget. Only the banner strip and the
// scrim keep it, so each advert has a single surface that takes taps.
Image* Fill(GameObject& o, Color color) {
    auto* image = o.AddComponent<Image>();
    image->color = color;
    return image;
}

// Keeps the text on one line and lets it shrink to half of fontSize to fit its box, so the 110
// title may go down to 55.
Text* Label(GameObject& o, const char* text, float fontSize, Color color, TextAnchor alignment) {
    auto* label = o.AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = fontSize * 0.5f;
    label->raycastTarget = false;
    return label;
}

}  // namespace

AdvertOverlay* AdvertOverlay::Create(World& world) {
    GameObject* root = world.CreateObject("QuorAdvertOverlay");
    root->SetScene(nullptr);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    // Scaled as the game's own UI is, whose controls keep the banner's height free at the bottom:
    // on a wide window a canvas that blends width and height would draw the banner taller than
    // that room and cover them.
    canvas->expand = true;
    auto* overlay = root->AddComponent<AdvertOverlay>();

    // The banner first: a standing interstitial covers it.
    GameObject* banner =
        Element(world, "Banner", *root, {0, 0}, {1, 0}, {0.5f, 0.0f}, {0, kBannerHeight}, {0, 0});
    Fill(*banner, kBannerFill);  // takes taps on the strip, as a real banner does
    GameObject* edge = Element(world, "Edge", *banner, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 6}, {0, 0});
    Fill(*edge, kAccent)->raycastTarget = false;
    // With a centred pivot, x = 40 + 96 / 2 = 88 puts the badge's left side 40 from the screen
    // edge. The -3 centres it in the part of the strip below the 6-pixel edge line.
    GameObject* bannerBadge = Element(world, "AdBadge", *banner, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                                      {kBadgeSize, 64}, {40 + kBadgeSize / 2, -3});
    Fill(*bannerBadge, kAccent)->raycastTarget = false;
    GameObject* bannerBadgeText =
        Element(world, "Text", *bannerBadge, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Label(*bannerBadgeText, "AD", 40, kCard, TextAnchor::MiddleCenter);
    // Stretched over the strip less 360 in width, 180 on each side; the badge ends at 40 + 96 =
    // 136, so the two don't meet.
    GameObject* bannerText =
        Element(world, "Label", *banner, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-360, -40}, {0, -3});
    Label(*bannerText, "Test banner", 48, kTitle, TextAnchor::MiddleCenter);
    banner->SetActive(false);
    overlay->_banner = banner;

    // The interstitial: an opaque scrim over the whole screen (it blocks every tap) with a card.
    GameObject* inter = Element(world, "Interstitial", *root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Fill(*inter, kScrim);
    GameObject* card = Element(world, "Card", *inter, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                               {kCardWidth, kCardHeight}, {0, 0});
    Fill(*card, kCard)->raycastTarget = false;
    GameObject* stripe = Element(world, "Stripe", *card, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 12}, {0, 0});
    Fill(*stripe, kAccent)->raycastTarget = false;
    // Pivot and anchor are both the card's top left corner, so the position is a plain margin: 48
    // in and 64 down.
    GameObject* badge =
        Element(world, "AdBadge", *card, {0, 1}, {0, 1}, {0, 1}, {kBadgeSize + 24, 72}, {48, -64});
    Fill(*badge, kAccent)->raycastTarget = false;
    GameObject* badgeText = Element(world, "Text", *badge, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Label(*badgeText, "AD", 44, kCard, TextAnchor::MiddleCenter);
    GameObject* title =
        Element(world, "Title", *card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 140}, {0, 150});
    Label(*title, "Test advert", 110, kTitle, TextAnchor::MiddleCenter);
    GameObject* location =
        Element(world, "Location", *card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 60}, {0, 40});
    overlay->_location = Label(*location, "", 40, kMuted, TextAnchor::MiddleCenter);
    GameObject* countdown =
        Element(world, "Countdown", *card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 90}, {0, -150});
    overlay->_countdown = Label(*countdown, "", 64, kTitle, TextAnchor::MiddleCenter);
    GameObject* track = Element(world, "TimeBar", *card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                {kTimeBarWidth, kTimeBarHeight}, {0, -260});
    Fill(*track, kTrack)->raycastTarget = false;
    GameObject* fill = Element(world, "Fill", *track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    overlay->_timeFill = Fill(*fill, kAccent);
    overlay->_timeFill->raycastTarget = false;
    inter->SetActive(false);
    overlay->_interstitial = inter;

    // An advert already showing when the overlay is created appears at once, without waiting for
    // the first Update.
    overlay->Refresh();
    return overlay;
}

// Safe to repeat within a frame: active flags and the countdown text are touched only when they
// differ from what is drawn.
void AdvertOverlay::Refresh() {
    const AdvertDisplay& display = LocalSdk::Display();
    if (_banner && _banner->activeSelf() != display.bannerShowing)
        _banner->SetActive(display.bannerShowing);
    if (!_interstitial)
        return;
    if (_interstitial->activeSelf() != display.interstitialShowing) {
        _interstitial->SetActive(display.interstitialShowing);
        // No countdown value is negative, so -1 forces the text to be written for the next advert.
        _shownSeconds = -1;
        if (display.interstitialShowing && _location)
            _location->SetText(display.interstitialLocation);
    }
    if (!display.interstitialShowing)
        return;
    // The text changes once a second, so it is rebuilt only then.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, display.interstitialSecondsLeft)));
    // Rounding up means 4.2 seconds left reads as 5, and 0 appears only once no time is left.
    if (seconds != _shownSeconds && _countdown) {
        _shownSeconds = seconds;
        _countdown->SetText("Closes in " + std::to_string(seconds));
    }
    if (_timeFill) {
        // The bar holds the share of time left: 3 of 5 seconds gives 0.6. A zero duration gives 0
        // instead of a division by zero.
        const float duration = display.interstitialDuration;
        _timeFill->fillAmount =
            duration > 0.0f ? std::clamp(display.interstitialSecondsLeft / duration, 0.0f, 1.0f) : 0.0f;
    }
}

}  // namespace Engine::Quor
