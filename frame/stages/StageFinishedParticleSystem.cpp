#include "frame/stages/StageFinishedParticleSystem.h"

#include "frame/stages/IStagesService.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/graphics/ParticleSystem.h"

namespace Scripts::Stages {

void StageFinishedParticleSystem::Construct(IStagesService& stagesService) {
    _stagesService = &stagesService;
    _particleSystem = GetComponent<Engine::ParticleSystem>();
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int id, bool success) { FireParticles(id, success); });
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const StageConfig& stage) { StopParticles(id, stage); });
}

void StageFinishedParticleSystem::FireParticles(int, bool success) {
    _timer = 0.0f;
    _isFiring = success;
}

void StageFinishedParticleSystem::StopParticles(int, const StageConfig&) {
    _isFiring = false;
}

void StageFinishedParticleSystem::Update() {
    if (!_isFiring)
        return;
    _timer -= Engine::Time::deltaTime();
    if (_timer <= 0.0f) {
        if (_particleSystem)
            _particleSystem->Play(true);
        _timer = Engine::Random::Range(_delayMin, _delayMax);
    }
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void StageFinishedParticleSystem::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Stages
