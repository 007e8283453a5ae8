#include "platform/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

// A pass is made only when something it reads has changed, and then it sees the change.
class UiLayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        row = MakeBox("Row", canvas, {540, 960}, {600, 100});
        group = row->AddComponent<HorizontalLayoutGroup>();
        for (int i = 0; i < 3; ++i)
            cells[i] = MakeBox("Cell" + std::to_string(i), row, {0, 0}, {100, 100});
        box = MakeBox("Box", canvas, {200, 300}, {100, 100});
        fade = box->AddComponent<CanvasGroup>();
        image = box->AddComponent<Image>();
        marker = MakeBox("Marker", canvas, {100, 100}, {10, 10})->GetComponent<RectTransform>();
        UiLayout::Update(world);
    }

    // The box's centre on screen, and where the last cell of the row stands.
    Vector2 BoxCentre() const { return image->GetWorldRect().center(); }
    float LastCellX() const { return cells[2]->GetComponent<RectTransform>()->GetWorldRect().x; }
    float MarkerX() const { return marker->GetWorldRect().x; }

    GameObject* canvas = nullptr;
    GameObject* row = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    GameObject* cells[3] = {};
    GameObject* box = nullptr;
    CanvasGroup* fade = nullptr;
    Image* image = nullptr;
    RectTransform* marker = nullptr;  // moved without telling the layout: only a whole pass sees it
};

TEST_F(UiLayoutTest, NothingChangedMeansNoNewPass) {
    const std::uint64_t pass = UiLayout::CurrentPass();
    UiLayout::Update(world);
    UiLayout::Update(world);
    EXPECT_EQ(UiLayout::CurrentPass(), pass);
    EXPECT_TRUE(image->IsLaidOut());
    // A frame in which nothing moves (the event system asks for the layout) keeps the pass too.
    Frame();
    EXPECT_EQ(UiLayout::CurrentPass(), pass);
    // Writing the values they already hold changes nothing, and neither does moving an object
    // outside every UI tree.
    auto* rect = box->GetComponent<RectTransform>();
    // Assigning a field its own value goes through the same write path as a real change, so these
    // lines show that writes are compared with the old value and not just counted.
    rect->anchoredPosition = rect->anchoredPosition.get();
    box->transform().SetLocalPosition(box->transform().localPosition());
    fade->alpha = fade->alpha.get();
    group->spacing = group->spacing.get();
    world.CreateObject("Ball")->transform().SetLocalPosition({5, 5, 5});
    GameObject* ball = world.Find("Ball");
    UiLayout::Update(world);
    // Creating the object costs one pass even though it is not part of any UI; the count is taken
    // after that so that the move alone is measured next.
    const std::uint64_t afterBall = UiLayout::CurrentPass();  // a new object is a new tree shape
    ball->transform().SetLocalPosition({6, 6, 6});
    UiLayout::Update(world);
    EXPECT_EQ(UiLayout::CurrentPass(), afterBall) << "a world object moved";
    EXPECT_EQ(afterBall, pass + 1);
}

// Every writer path is seen by the next request. A change of one element's pose or size is laid
// out alone (that element and what is under it; a group's children together, since the group
// places each by the others' sizes) in the same pass number; anything else makes a whole pass.
TEST_F(UiLayoutTest, EveryKindOfChangeIsLaidOutOnceAndSeen) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> seen;
        bool alone;  // laid out without a whole pass
    };
    const Case cases[] = {
        {"rectangle field",
         [this] {
             box->GetComponent<RectTransform>()->anchoredPosition = {400, 300};
         },
         [this] { return BoxCentre().x == 400.0f; }, false},
        {"position set on the element",
         [this] {
             box->GetComponent<RectTransform>()->SetAnchoredPosition({400, 300});
         },
         [this] { return BoxCentre().x == 400.0f; }, true},
        {"size set on the element",
         [this] {
             box->GetComponent<RectTransform>()->SetSizeDelta({300, 100});
         },
         [this] { return image->GetWorldRect().width == 300.0f; }, true},
        {"size of a group's child",
         [this] {
             cells[0]->GetComponent<RectTransform>()->SetSizeDelta({150, 100});
         },
         [this] { return LastCellX() == 240.0f + 250.0f; }, true},
        {"transform",
         [this] {
             box->transform().SetLocalPosition({10, 0, 0});
         },
         [this] { return BoxCentre().x == 210.0f; }, true},
        {"scale",
         [this] {
             box->transform().SetLocalScale({2, 2, 1});
         },
         [this] { return image->GetWorldRect().width == 200.0f; }, true},
        {"turned", [this] { box->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90)); },
         [this] { return image->GetWorldRect().width == 100.0f && image->IsLaidOut(); }, true},
        {"canvas group", [this] { fade->alpha = 0.25f; }, [this] { return image->node().alpha == 0.25f; },
         false},
        {"layout group setting", [this] { group->spacing = 50.0f; },
         [this] { return LastCellX() == 240.0f + 300.0f; }, false},
        {"child deactivated", [this] { cells[0]->SetActive(false); },
         [this] { return LastCellX() == 240.0f + 100.0f; }, false},
        {"new child",
         [this] {
             MakeBox("New", canvas, {700, 700}, {10, 10})->AddComponent<Image>();
         },
         [this] { return world.Find("New")->GetComponent<Image>()->IsLaidOut(); }, false},
        {"screen size", [] { Screen::SetSize(540, 960); }, [this] { return BoxCentre().x == 100.0f; }, false},
        {"world position",
         [this] {
             box->transform().SetPosition({10, 0, 0});
         },
         [this] { return BoxCentre().x == 210.0f; }, true},
        {"moved by Translate",
         [this] {
             box->transform().Translate({10, 0, 0}, Space::World);
         },
         [this] { return BoxCentre().x == 210.0f; }, true},
        {"size along an axis",
         [this] {
             box->GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                                                           300);
         },
         [this] { return image->GetWorldRect().width == 300.0f; }, false},
        {"fade through the tween face", [this] { static_cast<IFadeTarget*>(fade)->SetAlpha(0.5f); },
         [this] { return image->node().alpha == 0.5f; }, false},
        {"layout padding",
         [this] {
             group->padding = RectOffset{50, 0, 0, 0};
         },
         [this] { return LastCellX() == 240.0f + 200.0f + 50.0f; }, false},
        {"layout alignment", [this] { group->childAlignment = TextAnchor::UpperRight; },
         [this] { return LastCellX() == 840.0f - 100.0f; }, false},
        {"root canvas resolution",
         [this] {
             canvas->GetComponent<Canvas>()->referenceResolution = {540, 960};
         },
         [this] { return BoxCentre().x == 400.0f; }, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ASSERT_EQ(LastCellX(), 240.0f + 200.0f) << c.name;  // the row starts at x 240, cells 100 wide
        const float markerX = MarkerX();
        ASSERT_TRUE(marker->anchoredPosition.Change({150, 100}));
        const std::uint64_t pass = UiLayout::CurrentPass();
        c.change();
        UiLayout::Update(world);
        EXPECT_TRUE(c.seen()) << c.name;
        EXPECT_EQ(UiLayout::CurrentPass(), c.alone ? pass : pass + 1) << c.name;
        EXPECT_EQ(MarkerX() == markerX, c.alone) << c.name << ": laid out " << (c.alone ? "alone" : "whole");
        EXPECT_TRUE(image->IsLaidOut() && cells[2]->GetComponent<RectTransform>()->IsLaidOut()) << c.name;
        const std::uint64_t after = UiLayout::CurrentPass();
        UiLayout::Update(world);
        EXPECT_EQ(UiLayout::CurrentPass(), after) << c.name << ": a second ask after it";
        EXPECT_TRUE(UiLayout::IsCurrent(world)) << c.name;
    }
}

}  // namespace
