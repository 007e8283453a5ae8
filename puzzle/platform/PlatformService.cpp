/*
 * Rebuilds the rings of platforms at each stage spawn, then reveals and spins them frame by frame.
 * A spawn destroys the old objects, builds one ring object per definition with its platforms as
 * children, and raises an event at the end. Each tick compares every ring with the ball's z. A
 * ring goes from waiting to showing to visible, and it spins only in the last state.
 */
#include "puzzle/platform/PlatformService.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "shared/themes/ThemeConfig.h"

namespace Scripts::Platform {

using Engine::Vector3;

void PlatformService::Construct(PlatformConfig& config, Environment::IEnvironmentService& environmentService,
                                Ball::IBallService& ballService, Stages::IStagesService& stagesService,
                                GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _environmentService = &environmentService;
    _ballService = &ballService;
    _connections.Add(stagesService.OnStageSpawned(), [this](int id, const Stages::StageConfig& stage) {
        DestroyAndSpawnPlatforms(id, stage);
    });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { Update(); });
}

// Platforms are destroyed before their rings, and both lists are emptied even without a world, so
// no pointer from the previous stage is kept.
void PlatformService::DestroyAndSpawnPlatforms(int, const Stages::StageConfig& stage) {
    Engine::World* world = Engine::World::Current();
    for (PlatformView* view : _platforms)
        if (world && view)
            world->Destroy(view->gameObjectCached);
    _platforms.clear();
    for (RingEntry& entry : _ringsToData)
        if (world && entry.ring)
            world->Destroy(&entry.ring->gameObject());
    _ringsToData.clear();
    // Reserved up front: the map never grows mid-stage.
    _ringsToData.reserve(stage.rings.size());
    for (std::size_t i = 0; i < stage.rings.size(); ++i)
        SetupRing(static_cast<int>(i), stage.rings[i], stage);
    // Raised after the loop, so listeners find the new stage's rings already in place.
    _onSetupRings.Raise();
}

void PlatformService::SetupRing(int index, const RingDefinition& def, const Stages::StageConfig& stage) {
    Engine::World* world = Engine::World::Current();
    if (!world)
        return;
    Engine::GameObject* ringObject = world->CreateObject("Ring");
    Engine::Transform& ring = ringObject->transform();
    // With a spacing of 20, ring 0 stands at z = 20 and ring 2 at z = 60; z = 0 stays free.
    const float zRing = _config->zDistance * static_cast<float>(index + 1);
    ring.SetPosition({0.0f, 0.0f, zRing});
    _ringsToData.push_back({&ring, RingData{}});
    RingData& data = _ringsToData.back().data;
    data.rotationSpeed = def.rotationSpeed;
    // Empty slots are skipped but still count towards the angle, so gaps in the definition stay
    // gaps in the ring.
    for (std::size_t k = 0; k < def.platforms.size(); ++k)
        if (def.platforms[k])
            SetupPlatform(static_cast<int>(k), zRing, ring, data, stage);
    // Sorting the bounds lets the config give them in either order: 1.7 and 1.3 become the range
    // 1.3 to 1.7.
    const float low = std::min(_config->minStartScale, _config->maxStartScale);
    const float high = std::max(_config->minStartScale, _config->maxStartScale);
    const float s = Engine::Random::Range(low, high);
    // Scale and roll come after the platforms are attached, so the children follow them; the show
    // animation undoes both and brings the platforms to their computed places.
    ring.SetLocalScale({s, s, s});
    const float r = Engine::Random::Range(-_config->startRotation, _config->startRotation);
    ring.SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, r));
}

void PlatformService::SetupPlatform(int slot, float zRing, Engine::Transform& ring, RingData& data,
                                    const Stages::StageConfig& stage) {
    // Slot 0 points along +y and higher slots turn towards +x: at 20 degrees, slot 3 is at 60
    // degrees, direction (0.87, 0.5).
    const float theta = _config->xSpacing * static_cast<float>(slot) * Engine::Mathf::Deg2Rad;
    const Vector3 direction{std::sin(theta), std::cos(theta), 0.0f};
    Vector3 position = _environmentService->GetPositionOnEnvironment(direction);
    position.z = zRing;
    const Engine::Quaternion rotation = _environmentService->GetRotationOnEnvironment(direction);
    PlatformView* view = _config->prefab.Instantiate(position, rotation, &ring);
    if (!view)
        return;
    if (view->rendererCached && stage.theme)
        view->rendererCached->SetSharedMaterial(stage.theme->platformMaterial);
    _platforms.push_back(view);
    data.platforms.push_back(view);
}

void PlatformService::Update() {
    const float ballZ = _ballService->Ball().transformCached->position().z;
    const float deltaTime = Engine::Time::deltaTime();
    for (std::size_t i = 0; i < _ringsToData.size(); ++i) {
        HandleShowing(i, ballZ);
        HandleRotating(_ringsToData[i], deltaTime);
    }
}

void PlatformService::HandleShowing(std::size_t index, float ballZ) {
    RingEntry& entry = _ringsToData[index];
    RingData& data = entry.data;
    if (data.isVisible || data.isShowing)
        return;
    // With a show distance of 50, a ring at z = 60 starts once the ball reaches z = 10. A ring
    // already behind the ball gives a negative distance and shows too.
    if (entry.ring->position().z - ballZ > _config->showDistance)
        return;
    // Set before the tweens start, so the next frames don't start them again.
    data.isShowing = true;
    Engine::Transform* ring = entry.ring;
    Engine::Tweens::DORotate(*ring, Vector3::Zero(), _config->showDuration);
    // Two pointers, so the handler fits in the callback's own storage and showing a ring allocates
    // nothing. The ring may belong to a stage that was replaced since: only its own entry is marked.
    Engine::Tweens::DOScale(*ring, 1.0f, _config->showDuration).OnComplete([this, ring] {
        for (RingEntry& shown : _ringsToData)
            if (shown.ring == ring) {
                shown.data.isVisible = true;
                shown.data.isShowing = false;
                return;
            }
    });
}

void PlatformService::HandleRotating(RingEntry& entry, float deltaTime) {
    const RingData& data = entry.data;
    // Spinning waits for the show animation, since both write the ring's rotation.
    if (!data.isVisible || data.isShowing || data.rotationSpeed == 0.0f)
        return;
    entry.ring->Rotate({0.0f, 0.0f, data.rotationSpeed * deltaTime}, Engine::Space::Self);
}

}  // namespace Scripts::Platform
