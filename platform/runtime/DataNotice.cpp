/*
 * Builds and drives a coloured text box at the top of the screen. Create makes a canvas with a
 * panel and a label, hidden at first. ShowErrors and ShowApplied both go through Show, which sets
 * text, colours and height and clears the countdown; ShowApplied then starts it again, and Update
 * hides the box when it runs out. Errors have no countdown, so they stay until replaced or hidden.
 */
#include "platform/runtime/DataNotice.h"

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
// Layout in reference pixels of the 1080x1920 portrait canvas: a box below the save notice's strip.
constexpr float kWidth = 1040.0f;
constexpr float kLineHeight = 40.0f;
constexpr float kPadding = 16.0f;
constexpr float kTopMargin = 60.0f;
constexpr float kFontSize = 28.0f;
// Over the game's canvases and the save notice, below the advert overlay.
constexpr int kSortingOrder = 29010;
}  // namespace

DataNotice* DataNotice::Create(World& world) {
    GameObject* root = world.CreateObject("DataNotice");
    root->SetScene(nullptr);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    // The component sits on the root and not on the panel, so hiding the panel leaves the object
    // that carries the notice active.
    auto* notice = root->AddComponent<DataNotice>();

    GameObject* panel = world.CreateObject("Panel", &root->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    // Anchors and pivot are all at the top centre, so when Show changes the height the box grows
    // downwards and its top edge stays put.
    rect->anchorMin = {0.5f, 1.0f};
    rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {kWidth, kLineHeight + 2 * kPadding};
    rect->anchoredPosition = {0.0f, -kTopMargin};
    notice->_fill = panel->AddComponent<Image>();
    notice->_fill->raycastTarget = false;

    GameObject* label = world.CreateObject("Label", &panel->transform());
    auto* labelRect = label->AddComponent<RectTransform>();
    // Stretched over the panel, less the padding on each side: the label follows each new panel
    // height without being resized itself.
    labelRect->anchorMin = {0.0f, 0.0f};
    labelRect->anchorMax = {1.0f, 1.0f};
    labelRect->sizeDelta = {-2 * kPadding, -2 * kPadding};
    auto* text = label->AddComponent<Text>();
    text->fontSize = kFontSize;
    text->alignment = TextAnchor::UpperLeft;
    text->wrap = true;
    text->bestFit = true;
    text->minFontSize = kFontSize * 0.6f;
    text->raycastTarget = false;
    notice->_label = text;

    notice->_panel = panel;
    panel->SetActive(false);
    return notice;
}

void DataNotice::ShowErrors(const std::vector<std::string>& lines) {
    std::string text = "Data not reloaded, the game goes on with what it had:";
    // When not all fit, one line is given up for the summary: six errors are all shown, seven
    // become five and "... and 2 more".
    const std::size_t shown = lines.size() > kMostLines ? kMostLines - 1 : lines.size();
    for (std::size_t i = 0; i < shown; ++i)
        text += "\n" + lines[i];
    if (shown < lines.size())
        text += "\n... and " + std::to_string(lines.size() - shown) + " more (see the log)";
    // Counts the heading, the errors shown and the summary if there is one. That is at most 7
    // lines, a box of 7 * 40 + 2 * 16 = 312 pixels.
    Show(text, shown + 1 + (shown < lines.size() ? 1 : 0), true);
}

void DataNotice::ShowApplied(const std::string& line) {
    Show(line, 1, false);
    // Must follow Show, which sets the countdown to zero.
    _remaining = kAppliedSeconds;
}

void DataNotice::Show(const std::string& text, std::size_t lines, bool error) {
    _showsErrors = error;
    _remaining = 0.0f;
    // Create sets _panel after _fill and _label, so this one test covers all three.
    if (!_panel)
        return;
    _label->text = text;
    _label->color = error ? Color(1.0f, 0.80f, 0.70f, 1.0f) : Color(0.80f, 1.0f, 0.80f, 1.0f);
    _fill->color = error ? Color(0.35f, 0.06f, 0.06f, 0.92f) : Color(0.06f, 0.25f, 0.10f, 0.9f);
    auto* rect = _panel->GetComponent<RectTransform>();
    rect->sizeDelta = {kWidth, kLineHeight * static_cast<float>(lines) + 2 * kPadding};
    _panel->SetActive(true);
}

void DataNotice::Hide() {
    _showsErrors = false;
    _remaining = 0.0f;
    if (_panel)
        _panel->SetActive(false);
}

void DataNotice::Update() {
    // Zero means no countdown is running, as with errors or a hidden box.
    if (_remaining <= 0.0f)
        return;
    _remaining -= Time::unscaledDeltaTime();
    if (_remaining <= 0.0f)
        Hide();
}

}  // namespace Engine
