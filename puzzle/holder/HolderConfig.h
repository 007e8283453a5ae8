#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "puzzle/holder/HolderParentView.h"
#include "puzzle/holder/HolderView.h"

namespace Scripts::Holder {

// Layout of the holders: a row carried with the ball, or a snake that follows it along the wall.
class HolderConfig final : public Engine::Asset {
public:
    bool snake = false;
    Engine::Prefab<HolderParentView> parentPrefab;
    Engine::Vector3 position;  // world units: row centre and offset from the ball; the backdrop's position
    // Orientation of every active holder; a new asset has all components 0 and must set it.
    Engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    float xScaleMultiplier = 1.0f;  // backdrop width per holder
    float zDistance = 3.0f;         // snake: world units between consecutive holders along z
    float minSnakeSpeed = 10.0f;    // snake: per second, lower bound of a holder's follow rate
    float maxSnakeSpeed = 30.0f;    // snake: per second, follow rate of the first holder (divided by i + 1)
    int snakeCount = 100;           // snake: number of holders
    float smoothingSpeed = 40.0f;   // snake: per second, how fast a holder eases onto its wall point
    Engine::Prefab<HolderView> viewPrefab;
    float scale = 0.0f;  // world units: scale of every holder and spacing of the row

    template <class V>
    void Describe(V& v) {
        v.Field("snake", snake);
        v.Field("parentPrefab", parentPrefab);
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("xScaleMultiplier", xScaleMultiplier);
        v.Field("zDistance", zDistance);
        v.Field("minSnakeSpeed", minSnakeSpeed);
        v.Field("maxSnakeSpeed", maxSnakeSpeed);
        v.Field("snakeCount", snakeCount);
        v.Field("smoothingSpeed", smoothingSpeed);
        v.Field("viewPrefab", viewPrefab);
        v.Field("scale", scale);
    }
    void OnLoaded(const ErrorSink& error) override;
    // The configured rotation, or no rotation when it was left at all zeros (not a rotation at all).
    Engine::Quaternion HolderRotation() const;
};

}  // namespace Scripts::Holder
