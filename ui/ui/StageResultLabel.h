/*
 * Subscribes in Awake to the stages service's finish event and, when it fires, turns one of two
 * codes into text through the translation service and writes it to the object's Text. Construct
 * has to run before Awake, which uses the stages service at once.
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
}
namespace Scripts::Translation {
class ITranslationService;
}

namespace Scripts::UI {

// The headline of the result screen: the success or failure text of the stage just finished.
class StageResultLabel final : public Engine::Component {
public:
    // Codes for the translation service, not display text; they are looked up at each finish.
    std::string successTranslationCode;
    std::string failureTranslationCode;

    template <class V>
    void Describe(V& v) {
        v.Field("successTranslationCode", successTranslationCode);
        v.Field("failureTranslationCode", failureTranslationCode);
    }
    void Construct(Translation::ITranslationService& translationService,
                   Stages::IStagesService& stagesService) {
        _translationService = &translationService;
        _stagesService = &stagesService;
    }

    // The index plays no part: success alone picks the code.
    void OnStageFinished(int index, bool success);

protected:
    void Awake() override;

private:
    Translation::ITranslationService* _translationService = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Text* _label = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
