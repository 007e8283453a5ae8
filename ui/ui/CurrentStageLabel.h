/*
 * Declares a label that writes the current stage's number into a text component. Construct
 * supplies the services, Awake subscribes to them and draws the first number, and later spawns or
 * language changes draw it again through ShowStage.
 */
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Text;
}
namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages
namespace Scripts::Translation {
class ITranslationService;
}

namespace Scripts::UI {

// Shows the number of the current stage, from creation and at every spawn.
class CurrentStageLabel final : public Engine::Component {
public:
    bool addPrefix = true;
    std::string prefixTranslationCode;

    template <class V>
    void Describe(V& v) {
        v.Field("addPrefix", addPrefix);
        v.Field("prefixTranslationCode", prefixTranslationCode);
    }
    void Construct(Translation::ITranslationService& translationService,
                   Stages::IStagesService& stagesService) {
        // Both must be set before Awake, which uses them without a check.
        _translationService = &translationService;
        _stagesService = &stagesService;
    }

    // Awake connects this to the spawn event, not the start event.
    void OnStageStarted(int stageIndex, const Stages::StageConfig& config);
    void OnLanguageChanged(const std::string& language);

protected:
    void Awake() override;

private:
    void ShowStage(int stageIndex);

    Translation::ITranslationService* _translationService = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Text* _label = nullptr;
    // Remembered so that a language change can redraw the same stage without a new spawn.
    int _currentStageIndex = 0;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
