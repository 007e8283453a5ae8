/*
 * Drives taps and single pointer frames through the world and checks which object receives them.
 * Buttons report through onClick into a list of names, and a recording component logs the raw
 * down, up and click calls. The cases cover draw order, bubbling from a child to its parent,
 * canvas groups that block or disable, clicks made from code, and a press released elsewhere.
 * Positions are reference pixels, which equal screen pixels at the default size used here.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

// Records what the event system tells it.
class PointerRecorder final : public Component, public IPointerHandler {
public:
    // Borrowed from the test and used without a null check, so it must be set before the first
    // pointer event reaches this component.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { log->push_back(name() + ".down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back(name() + ".up"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back(name() + ".click"); }
};

class EventSystemTest : public UiFixture {
protected:
    // A 200x200 button with an image, centred at a reference point, counting its clicks in clicks[name].
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 centre) {
        GameObject* o = MakeBox(name, parent, centre, {200, 200});
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        // The name is captured by value because the handler runs long after this call has
        // returned, while the list is reached through the fixture.
        connections.Add(b->onClick, [this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(EventSystemTest, TapGoesToTheTopmostButtonByCanvasOrderAndSiblingOrder) {
    GameObject* front = MakeCanvas("Front", 10);
    GameObject* back = MakeCanvas("Back", 0);  // created later but sorted below
    MakeButton("BackButton", back, {540, 960});
    MakeButton("Lower", front, {540, 960});
    MakeButton("Upper", front, {540, 960});  // later sibling draws on top
    Tap({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"Upper"});
}

TEST_F(EventSystemTest, ChildOfAButtonPassesTheTapToTheButton) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas, {540, 960});
    // Stretched over the whole button with no inset, so the tap lands on this label first. It has
    // no click handler of its own, and the button above it in the hierarchy gets the click.
    GameObject* label = MakeElement("Label", &button->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    label->AddComponent<Text>()->text = "Go";
    Tap({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(EventSystemTest, NonBlockingGroupLetsTheTapThroughAndABlockingImageStopsIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Behind", canvas, {540, 960});
    GameObject* window = MakeElement("Window", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* group = window->AddComponent<CanvasGroup>();
    window->AddComponent<Image>();  // a full-screen backdrop
    MakeButton("InWindow", window, {200, 200});

    // With blocking off, neither the backdrop nor InWindow can be hit. The first tap falls through
    // to Behind, and the second finds nothing, because Behind covers just x 440 to 640 and y 860
    // to 1060.
    group->blocksRaycasts = false;
    Tap({540, 960});
    Tap({200, 200});  // the window's own button is invisible to taps too
    EXPECT_EQ(clicks, (std::vector<std::string>{"Behind"}));

    clicks.clear();
    group->blocksRaycasts = true;
    Tap({540, 960});  // the backdrop is on top of the button behind: nobody clicks
    Tap({200, 200});
    // One entry for two taps: the first ended on the backdrop without reaching Behind, the second
    // hit the button inside the window.
    EXPECT_EQ(clicks, std::vector<std::string>{"InWindow"});
}

TEST_F(EventSystemTest, NonInteractableButtonOrGroupGetsNoClickAndShowsTheDisabledLook) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* own = MakeButton("Own", canvas, {300, 960});
    GameObject* panel = MakeElement("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* grouped = MakeButton("Grouped", panel, {800, 960});
    // The two buttons are disabled by different routes, one by its own flag and one through the
    // group on its parent. Both must refuse taps and code clicks alike.
    own->interactable = false;
    group->interactable = false;
    Tap({300, 960});
    Tap({800, 960});
    EXPECT_TRUE(clicks.empty());
    // The return value tells the caller that the click was refused, and the empty list below
    // confirms that no handler ran.
    EXPECT_FALSE(own->Click());
    EXPECT_FALSE(grouped->Click());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(own->targetGraphic->tint(), own->disabledColor);
    EXPECT_EQ(grouped->targetGraphic->tint(), grouped->disabledColor);

    // ignoreParentGroups on the way down restores interaction below it.
    auto* inner = grouped->gameObject().AddComponent<CanvasGroup>();
    // The panel's group is still not interactable. The new group on the button cuts the search for
    // parent groups short, so the button follows its own group's setting and clicks again.
    inner->ignoreParentGroups = true;
    Tap({800, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"Grouped"});
}

TEST_F(EventSystemTest, ClickFromCodeTakesTheSamePathAsATap) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas, {540, 960});
    // The result is true when the click went through. This call and the tap below add one entry
    // apiece, hence two names in the list.
    EXPECT_TRUE(button->Click());
    Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button", "Button"}));
    // A group switched off this very frame already stops a click from code.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    // No frame runs between adding the group and this call, so the state has to be worked out on
    // demand and not taken from the last frame.
    EXPECT_FALSE(button->Click());
    canvas->SetActive(false);
    // The group is made interactable again so that the inactive canvas is the one remaining reason
    // for the refusal below.
    canvas->GetComponent<CanvasGroup>()->interactable = true;
    EXPECT_FALSE(button->Click());  // inactive buttons never click
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, PressedLookWhileHeldAndNoClickWhenReleasedElsewhere) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas, {540, 960});
    Frame(true, {540, 960});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->targetGraphic->tint(), button->pressedColor);
    // The pointer slides off the button while still held, then is released there. The button
    // covers 440 to 640 across, so x = 100 is well outside.
    Frame(true, {100, 100});
    Frame(false, {100, 100});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->targetGraphic->tint(), button->normalColor);
    EXPECT_TRUE(clicks.empty());
    // Down elsewhere and up on the button is no click either.
    Frame(true, {100, 100});
    Frame(false, {540, 960});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, ThePointerStillReachesTheGame) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Button", canvas, {540, 960});
    // The frame is built by hand so that the input state can be read right after the step in which
    // the press began.
    Input::BeginFrame();
    Input::SetPointer(true, 540, 960);
    world.Step(1.0f / 60.0f);
    // The press landed on a button, yet game code still sees it in the same frame: the event
    // system does not consume pointer input.
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
}

TEST_F(EventSystemTest, PointerHandlersOfTheFirstObjectWithHandlersGetDownUpAndClick) {
    std::vector<std::string> log;
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* row = MakeBox("Row", canvas, {540, 960}, {400, 200});
    row->AddComponent<PointerRecorder>()->log = &log;
    GameObject* label = MakeElement("Label", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    label->AddComponent<Text>()->text = "hold me";
    // The label is what gets hit, but the row is the nearest object upwards with pointer handlers.
    // The exact comparison also fixes the order, with up before click.
    Tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"Row.down", "Row.up", "Row.click"}));

    log.clear();
    Frame(true, {540, 960});
    // The row spans 340 to 740 across and 860 to 1060 up. The release is outside it, but up still
    // goes to the object that took the press, so a held state can be ended.
    Frame(false, {10, 10});  // released away: up but no click
    EXPECT_EQ(log, (std::vector<std::string>{"Row.down", "Row.up"}));

    log.clear();
    // The row has no graphic of its own, so the label was its one hit target. Turning that off
    // makes the row unreachable too, although its handler is still there.
    label->GetComponent<Text>()->raycastTarget = false;
    Tap({540, 960});  // nothing to hit any more
    EXPECT_TRUE(log.empty());
}

}  // namespace
