/*
 * Builds a small panel with a text on its own canvas and shows it for a limited time. Show starts
 * a countdown and switches the panel on, Update runs the countdown down, and Hide clears both. The
 * component sits on the root object, while only the panel below it is switched on and off.
 */
#include "platform/runtime/SaveNotice.h"

#include "platform/core/Time.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {
// Layout in reference pixels of the 1080x1920 portrait canvas: a strip below the top edge.
constexpr float kWidth = 760.0f;
constexpr float kHeight = 52.0f;
constexpr float kTopMargin = 2.0f;
constexpr float kFontSize = 30.0f;
// Above the game's canvases, below the advert overlay.
constexpr int kSortingOrder = 29000;
}  // namespace

SaveNotice* SaveNotice::Create(World& world) {
    GameObject* root = world.CreateObject("SaveNotice");
    root->SetScene(nullptr);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* notice = root->AddComponent<SaveNotice>();

    GameObject* panel = world.CreateObject("Panel", &root->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    // Anchors and pivot are all the top centre, so the negative offset moves the panel down: on
    // the 1080-wide canvas it spans x 160 to 920 and lies 2 to 54 below the top.
    rect->anchorMin = {0.5f, 1.0f};
    rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {kWidth, kHeight};
    rect->anchoredPosition = {0.0f, -kTopMargin};
    auto* fill = panel->AddComponent<Image>();
    fill->color = Color(0.10f, 0.11f, 0.15f, 0.9f);
    fill->raycastTarget = false;

    GameObject* label = world.CreateObject("Label", &panel->transform());
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->anchorMin = {0.0f, 0.0f};
    labelRect->anchorMax = {1.0f, 1.0f};
    labelRect->sizeDelta = {0.0f, 0.0f};
    auto* text = label->AddComponent<Text>();
    text->text = kText;
    text->fontSize = kFontSize;
    text->color = Color(1.0f, 0.86f, 0.45f, 1.0f);
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    // With wrapping off, best fit may shrink the line from 30 down to 15 to keep it inside the
    // panel.
    text->bestFit = true;
    text->minFontSize = kFontSize * 0.5f;
    text->raycastTarget = false;

    notice->_panel = panel;
    panel->SetActive(false);
    return notice;
}

void SaveNotice::Show() {
    // Set, not added to: a second Show 4 seconds after the first hides the notice at about 10
    // seconds, not 12.
    _remaining = kShowSeconds;
    if (_panel)
        _panel->SetActive(true);
}

void SaveNotice::Hide() {
    _remaining = 0.0f;
    if (_panel)
        _panel->SetActive(false);
}

void SaveNotice::Update() {
    if (_remaining <= 0.0f)
        return;
    // Unscaled time lets the notice run out even while the game's time scale is zero.
    _remaining -= Time::unscaledDeltaTime();
    if (_remaining <= 0.0f)
        Hide();
}

}  // namespace Engine
