#pragma once

#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "puzzle/holder/IHolderService.h"

namespace Scripts::Checking {

// Says "Out of space!" (in the player's language) on a lost stage whose holders were all full.
class CheckingFailTextView final : public Engine::Component {
public:
    void Construct(Stages::IStagesService& stagesService, Holder::IHolderService& holderService,
                   Translation::ITranslationService& translationService);
    // Translation code of the out-of-space text.
    static constexpr const char* kOutOfSpaceCode = "OUT_OF_SPACE";
    void SetText(int id, bool success);

    template <class V>
    void Describe(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Text* _textMesh = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Holder::IHolderService* _holderService = nullptr;
    Translation::ITranslationService* _translationService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Checking
