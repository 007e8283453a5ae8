#pragma once

namespace Scripts {

// Registers the sound and haptics configs, installers and components.
void RegisterFeedbackTypes();

}  // namespace Scripts
