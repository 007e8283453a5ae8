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

// A stage number on the text label of its own object, optionally after a translated prefix, redrawn
// in the new language on a language change. The twins differ in which stage event shows a stage,
// whether the number is the stage's own or the next one's, and whether the prefix is on by default.
class StageNumberLabel : public Engine::Component {
public:
    bool addPrefix;
    std::string prefixTranslationCode;

    template <class V>
    void Describe(V& v) {
        v.Field("addPrefix", addPrefix);
        v.Field("prefixTranslationCode", prefixTranslationCode);
    }
    void Construct(Translation::ITranslationService& translationService,
                   Stages::IStagesService& stagesService) {
        _translationService = &translationService;
        _stagesService = &stagesService;
    }

    void OnLanguageChanged(const std::string& language);

protected:
    // stagesAhead: 0 shows the stage's own number (id + 1), 1 the next stage's (id + 2).
    StageNumberLabel(int stagesAhead, bool addPrefixByDefault)
        : addPrefix(addPrefixByDefault), _stagesAhead(stagesAhead) {}

    // Finds the label and follows language changes; the twin then subscribes its stage event.
    void Awake() override;
    // Stops listening once its destruction runs, so nothing raised while the rest of its scene is
    // torn down reaches it. (The services outlive every scene object: the connections would end
    // safely later.)
    void OnDestroy() override { _connections.Clear(); }

    void ShowStage(int stageIndex);
    Stages::IStagesService& stagesService() { return *_stagesService; }
    Engine::Connections& connections() { return _connections; }

private:
    int _stagesAhead;
    Translation::ITranslationService* _translationService = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Text* _label = nullptr;
    int _currentStageIndex = 0;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
