#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "shared/assists/AssistSettings.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Scripts::Translation {
class ITranslationService;
}

namespace Scripts::UI {

// One row of the assists panel: its label reads the assist's name and value ("Ball speed: 85%",
// "Reduce motion: On") in the current language, and a click steps the assist to its next value,
// which is stored at once and takes effect at once.
class AssistButton final : public Engine::Component {
public:
    std::string assist = "BallSpeed";  // BallSpeed, SteeringRange, ReduceMotion or LargerText
    std::string nameCode;              // translation code of the assist's name
    Engine::Text* label = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("assist", assist);
        v.Field("nameCode", nameCode);
        v.Field("label", label);
    }
    void Construct(Translation::ITranslationService& translationService);

    // The label's text for the assist's current value.
    std::string LabelText() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    Translation::ITranslationService* _translationService = nullptr;
    Assists::Assist _assist = Assists::Assist::BallSpeed;
    bool _known = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
