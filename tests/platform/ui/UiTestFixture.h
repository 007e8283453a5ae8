#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace Engine::UiTest {

// A world with an event system, a screen of a chosen size and helpers that build UI trees and
// feed the pointer the way the frame loop does (Input fed, then the world steps).
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Screen::SetSafeInsets({});
        world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        world.Clear();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Screen::SetSafeInsets({});
    }

    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = world.CreateObject(name);
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    // An element with a RectTransform under parent.
    GameObject* MakeElement(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition = {}) {
        GameObject* o = world.CreateObject(name, &parent->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = sizeDelta;
        rt->anchoredPosition = anchoredPosition;
        return o;
    }
    // An element of the given size, centred on a point of the reference screen.
    GameObject* MakeBox(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
        return MakeElement(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, size, centre);
    }

    // One frame with the pointer held or not at a screen point.
    void Frame(bool held, Vector2 p) {
        Input::BeginFrame();
        Input::SetPointer(held, p.x, p.y);
        world.Step(1.0f / 60.0f);
    }
    void Frame() { Frame(Input::GetMouseButton(), {Input::mousePosition().x, Input::mousePosition().y}); }
    // Pointer down on one frame and up on the next, at the same point (as scripted taps do).
    void Tap(Vector2 p) {
        Frame(true, p);
        Frame(false, p);
    }

    World world;
};

}  // namespace Engine::UiTest
