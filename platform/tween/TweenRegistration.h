#pragma once

namespace Engine {

// Makes the tween config types known to data by name ("TweenSettings").
void RegisterTweenTypes();

}  // namespace Engine
