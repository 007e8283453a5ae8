#pragma once

#include "platform/core/Event.h"
#include "platform/prefs/IPrefsStore.h"
#include "platform/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine
namespace Scripts::Translation {
class ITranslationService;
}

namespace Scripts::UI {

// A strip at the top of the screen telling the player that progress is not reaching storage (a full
// disk, a refused write, a second copy of the game, storage the device will not give): shown for a
// few seconds each time the settings store reports a new problem, in the current language. It reads
// the store's state every frame, so any store (file, browser storage) feeds it the same way.
class StorageNotice final : public Engine::Component {
public:
    // Seconds (unscaled: the notice counts down while the game is frozen) the notice stays.
    float showSeconds = 6.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("showSeconds", showSeconds);
    }
    void Construct(Translation::ITranslationService& translationService) {
        _translationService = &translationService;
    }

    // The translation code of the text shown for a problem; empty for none.
    static const char* TextCode(Engine::StorageProblem problem);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(Engine::StorageProblem problem);
    void Hide();
    void ShowText();

    Translation::ITranslationService* _translationService = nullptr;
    Engine::CanvasGroup* _group = nullptr;
    Engine::Text* _label = nullptr;
    Engine::StorageProblem _shown = Engine::StorageProblem::None;
    float _remaining = 0.0f;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
