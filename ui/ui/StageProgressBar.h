#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class RectTransform;
}
namespace Scripts::Stages {
class IStagesService;
}

namespace Scripts::UI {

// A bar whose width follows the stage's progress between minWidth and maxWidth (reference pixels),
// easing towards it; a progress of exactly 0 empties it at once.
class StageProgressBar final : public Engine::Component {
public:
    float minWidth = 0.0f;
    float maxWidth = 600.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("minWidth", minWidth);
        v.Field("maxWidth", maxWidth);
    }
    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

    void OnProgressChanged(float progress);
    float Width() const;

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float _lerpSpeed = 5.0f;  // share of the remaining width covered per game second

    void SetWidth(float width);

    Stages::IStagesService* _stagesService = nullptr;
    Engine::RectTransform* _targetImage = nullptr;
    float _targetFill = 0.0f;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
