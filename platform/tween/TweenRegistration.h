#pragma once

namespace Platform {

// Makes the tween config types known to data by name ("TweenSettings").
void RegisterTweenTypes();

}  // namespace Platform
