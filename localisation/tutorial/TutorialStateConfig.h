#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"

namespace Scripts::Tutorial {

// One tutorial step, armed when its stage starts and shown after its delay.
class TutorialStateConfig final : public Engine::Asset {
public:
    std::string id;           // the designer's name of the step
    int stageId = 0;          // zero-based stage id at whose start the step is armed
    float startDelay = 0.0f;  // seconds after the stage start before the step shows
    bool pauseGame = true;    // freeze game time while shown
    bool blockInput = true;
    bool showWindow = false;
    std::string windowTitle;
    std::string windowBody;
    Engine::SpriteRef windowImage;
    bool showPopUp = false;
    std::string popUpText;

    template <class V>
    void Describe(V& v) {
        v.Field("id", id);
        v.Field("stageId", stageId);
        v.Field("startDelay", startDelay);
        v.Field("pauseGame", pauseGame);
        v.Field("blockInput", blockInput);
        v.Field("showWindow", showWindow);
        v.Field("windowTitle", windowTitle);
        v.Field("windowBody", windowBody);
        v.Field("windowImage", windowImage);
        v.Field("showPopUp", showPopUp);
        v.Field("popUpText", popUpText);
    }
};

}  // namespace Scripts::Tutorial
