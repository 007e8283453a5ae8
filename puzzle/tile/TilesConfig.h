#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/tween/Ease.h"

namespace Scripts::Tile {

class TileView;

// Placement of the floating tiles and their jump into a holder.
class TilesConfig final : public Engine::Asset {
public:
    Engine::Prefab<TileView> prefab;
    float zPosition = 5.0f;           // world units a tile stands beyond its ring along +z
    float positionMultiplier = 0.9f;  // fraction of the wall point's x and y: a little inside the wall
    float moveDuration = 0.5f;        // seconds; only enters Duration
    float jumpDuration = 0.5f;        // seconds of the jump into a holder
    float jumpPower = 5.0f;           // world units of jump height before the power multiplier
    Engine::Ease moveEase = Engine::Ease::OutElastic;
    // Kept for the designers' inspector; nothing reads them.
    float waitToSetup = 0.1f;
    float pathDuration = 0.5f;
    float scale = 0.5f;
    Engine::Vector3 center;
    Engine::Vector3 punchScale{0.1f, 0.0f, 0.1f};
    Engine::Color staticColor = Engine::Color::White();
    Engine::Material* normalMaterial = nullptr;
    Engine::Material* staticMaterial = nullptr;
    float rotation = 30.0f;
    bool rotateTileInMoveDirection = true;

    template <class V>
    void Describe(V& v) {
        v.Field("prefab", prefab);
        v.Field("zPosition", zPosition);
        v.Field("positionMultiplier", positionMultiplier);
        v.Field("moveDuration", moveDuration);
        v.Field("jumpDuration", jumpDuration);
        v.Field("jumpPower", jumpPower);
        v.Field("moveEase", moveEase);
        v.Field("waitToSetup", waitToSetup);
        v.Field("pathDuration", pathDuration);
        v.Field("scale", scale);
        v.Field("center", center);
        v.Field("punchScale", punchScale);
        v.Field("staticColor", staticColor);
        v.Field("normalMaterial", normalMaterial);
        v.Field("staticMaterial", staticMaterial);
        v.Field("rotation", rotation);
        v.Field("rotateTileInMoveDirection", rotateTileInMoveDirection);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Tile
