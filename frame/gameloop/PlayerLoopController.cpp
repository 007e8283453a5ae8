/*
 * Passes each engine callback on to the matching tick. Callbacks do nothing until Initialize() has
 * supplied the loop, because the component exists before it is linked.
 */
#include "frame/gameloop/PlayerLoopController.h"

#include "frame/gameloop/PlayerLoop.h"

namespace Scripts::GameLoop {

void PlayerLoopController::Update() {
    if (_playerLoop)
        _playerLoop->DispatchUpdateTick();
}

void PlayerLoopController::LateUpdate() {
    if (_playerLoop)
        _playerLoop->DispatchLateTick();
}

void PlayerLoopController::FixedUpdate() {
    if (_playerLoop)
        _playerLoop->DispatchFixedTick();
}

}  // namespace Scripts::GameLoop
