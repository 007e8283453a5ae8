#pragma once

namespace Engine {

// Makes the drawing components known to data.
void RegisterGraphicsTypes();

}  // namespace Engine
