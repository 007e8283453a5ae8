#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Scripts::Stages {

class IStagesService;
class StageConfig;

// Celebrates a won stage with a burst on the next frame and more every few seconds until the
// next stage is spawned.
class StageFinishedParticleSystem final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(IStagesService& stagesService);

    void FireParticles(int stageId, bool success);
    void StopParticles(int stageId, const StageConfig& stage);
    bool IsFiring() const { return _isFiring; }

protected:
    void Update() override;

private:
    static constexpr float _delayMin = 3.0f;  // seconds, shortest pause between bursts
    static constexpr float _delayMax = 5.0f;  // seconds, longest pause between bursts

    IStagesService* _stagesService = nullptr;
    Engine::ParticleSystem* _particleSystem = nullptr;
    bool _isFiring = false;
    float _timer = 0.0f;
    Engine::Connections _connections;
};

}  // namespace Scripts::Stages
