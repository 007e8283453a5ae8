#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
}

namespace Scripts::UI {

class Window;

// A screen that follows the stage flow: the window on its own object opens at one stage event and
// closes at another. The main menu and the gameplay HUD are its two uses.
class StageFlowWindow : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

protected:
    enum class StageMoment { Spawned, Started, Finished };
    StageFlowWindow(StageMoment opensAt, StageMoment closesAt) : _opensAt(opensAt), _closesAt(closesAt) {}

    // Subscribes the closing moment, then the opening one.
    void Awake() override;
    // Stops listening once its destruction runs, so nothing raised while the rest of its scene is
    // torn down reaches it. (The services outlive every scene object: the connections would end
    // safely later.)
    void OnDestroy() override { _connections.Clear(); }

private:
    // Opens (or closes) the window at every raise of the moment's event.
    void At(StageMoment moment, bool open);
    void Show(bool open);

    StageMoment _opensAt;
    StageMoment _closesAt;
    Stages::IStagesService* _stagesService = nullptr;
    Window* _targetWindow = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
