/*
 * Builds a chain of four boxes, A to D, with groups on A and C, and checks the state that
 * UpdateUiLayout writes into the nodes of B and D. Group settings reach the nodes during that
 * call, so the test runs it again after each round of changes before reading them.
 */
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/UiLayout.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

using CanvasGroupTest = UiFixture;

TEST_F(CanvasGroupTest, StateIsInheritedDownTheTreeUntilAGroupIgnoresItsParents) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* a = MakeBox("A", canvas, {540, 960}, {100, 100});
    GameObject* b = MakeBox("B", a, {0, 0}, {10, 10});
    GameObject* c = MakeBox("C", b, {0, 0}, {10, 10});
    GameObject* d = MakeBox("D", c, {0, 0}, {10, 10});
    auto* ga = a->AddComponent<CanvasGroup>();
    auto* gc = c->AddComponent<CanvasGroup>();
    ga->alpha = 0.5f;
    ga->blocksRaycasts = false;
    gc->alpha = 0.4f;
    gc->interactable = false;

    UpdateUiLayout(world);
    const UiNode& nb = b->GetComponent<RectTransform>()->node();
    const UiNode& nd = d->GetComponent<RectTransform>()->node();
    EXPECT_FLOAT_EQ(nb.alpha, 0.5f);
    EXPECT_FALSE(nb.blocksRaycasts);
    EXPECT_TRUE(nb.interactable);
    // Alphas multiply down the tree: 0.5 from A times 0.4 from C is 0.2. The flags combine so that
    // one false among the groups above is enough.
    EXPECT_FLOAT_EQ(nd.alpha, 0.2f);
    EXPECT_FALSE(nd.blocksRaycasts);
    EXPECT_FALSE(nd.interactable);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*b));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*d));

    // C now starts afresh: D gets 0.4 alone, and A's false for raycasts no longer reaches it.
    gc->ignoreParentGroups = true;
    gc->interactable = true;
    UpdateUiLayout(world);
    EXPECT_FLOAT_EQ(d->GetComponent<RectTransform>()->node().alpha, 0.4f);
    EXPECT_TRUE(d->GetComponent<RectTransform>()->node().blocksRaycasts);

    // A disabled group counts for nothing.
    ga->SetEnabled(false);
    UpdateUiLayout(world);
    EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->node().alpha, 1.0f);
    EXPECT_TRUE(b->GetComponent<RectTransform>()->node().blocksRaycasts);
}

}  // namespace
