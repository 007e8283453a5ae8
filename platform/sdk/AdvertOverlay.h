#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace Engine

namespace Engine::Quor {

// The SDK's own drawing of its adverts, over everything the game draws: a full-screen test advert
// with a countdown while an interstitial stands, and a strip along the bottom while the banner shows.
// It is a UI canvas of its own with a sorting order above any game canvas, so the standing advert
// also takes every tap meant for the game's UI below it. It follows LocalSdk::Display() and belongs
// to no scene, so scene unloads leave it standing.
class AdvertOverlay final : public Component {
public:
    static constexpr int kSortingOrder = 30000;  // above every canvas of the game and its tools
    // Refreshed before the event system handles the frame's taps, so a tap lands on the advert that
    // stands this frame.
    static constexpr int kExecutionOrder = -20000;

    // Builds the overlay's canvas at the root of world (no scene) and returns its component.
    static AdvertOverlay* Create(World& world);

    int ExecutionOrder() const override { return kExecutionOrder; }

    // Brings the drawing in line with what the SDK shows now.
    void Refresh();

    GameObject* interstitial() const { return _interstitial; }
    GameObject* banner() const { return _banner; }
    const Text* countdown() const { return _countdown; }

protected:
    void Update() override { Refresh(); }
    // Again after the game's updates: an advert asked for this frame is drawn this frame.
    void LateUpdate() override { Refresh(); }

private:
    GameObject* _interstitial = nullptr;
    GameObject* _banner = nullptr;
    Text* _location = nullptr;
    Text* _countdown = nullptr;
    Image* _timeFill = nullptr;
    int _shownSeconds = -1;  // whole seconds on the countdown; -1: not shown yet
};

}  // namespace Engine::Quor
