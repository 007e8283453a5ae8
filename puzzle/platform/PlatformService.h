/*
 * Declares the owner of the current stage's platform rings. Construct has to run first: it stores
 * the collaborators and subscribes the spawn and frame handlers. The spawn handler fills the ring
 * list through the setup methods, and the frame handler then walks the same list to show and spin
 * the rings.
 */
#pragma once

#include <vector>

#include "ball_run/ball/IBallService.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/stages/IStagesService.h"
#include "puzzle/platform/PlatformConfig.h"
#include "shared/platform/IPlatformService.h"

namespace Scripts::Platform {

class PlatformService final : public IPlatformService {
public:
    // Gives the live list, not a copy; every spawn empties and refills it, so references to
    // entries must not be kept across stages.
    const RingMap& RingsToData() const override { return _ringsToData; }
    Engine::EventView<> OnSetupRings() override { return _onSetupRings; }

    void Construct(PlatformConfig& config, Environment::IEnvironmentService& environmentService,
                   Ball::IBallService& ballService, Stages::IStagesService& stagesService,
                   GameLoop::IPlayerLoop& playerLoop);

    // On every spawn: removes the old rings and builds the stage's.
    void DestroyAndSpawnPlatforms(int id, const Stages::StageConfig& stage);
    // Every frame: shows rings as the ball comes near, spins shown rings.
    void Update();

private:
    void SetupRing(int index, const RingDefinition& def, const Stages::StageConfig& stage);
    void SetupPlatform(int slot, float zRing, Engine::Transform& ring, RingData& data,
                       const Stages::StageConfig& stage);
    void HandleShowing(std::size_t index, float ballZ);
    void HandleRotating(RingEntry& entry, float deltaTime);

    PlatformConfig* _config = nullptr;
    Environment::IEnvironmentService* _environmentService = nullptr;
    Ball::IBallService* _ballService = nullptr;
    std::vector<PlatformView*> _platforms;
    // Entry i belongs to ring i of the stage; the show tweens rely on this.
    RingMap _ringsToData;
    Engine::Event<> _onSetupRings;
    Engine::Connections _connections;
};

}  // namespace Scripts::Platform
