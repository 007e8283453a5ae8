#pragma once

#include "frame/stages/IStagesService.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "puzzle/holder/IHolderService.h"

namespace Scripts::Checking {

// Says "Out of space!" on a lost stage whose holders were all full.
class CheckingFailTextView final : public Engine::Component {
public:
    void Construct(Stages::IStagesService& stagesService, Holder::IHolderService& holderService);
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
    Engine::EventHandlerId _subscription = 0;
};

}  // namespace Scripts::Checking
