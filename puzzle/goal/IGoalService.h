#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "puzzle/goal/GoalView.h"

namespace Scripts::Goal {

class GoalMenu;

// The current stage's tile goals on screen, counted down as tiles are collected.
class IGoalService {
public:
    virtual ~IGoalService() = default;
    // The goal widgets of the current stage, in definition order (weak: the panel may go first).
    virtual const std::vector<Engine::Handle<GoalView>>& Goals() const = 0;
    // Registers the goal panel and spawns the current stage's goals into it.
    virtual void RegisterAndSpawn(GoalMenu& menu) = 0;
};

}  // namespace Scripts::Goal
