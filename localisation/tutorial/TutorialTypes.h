#pragma once

namespace Scripts {

// Makes the tutorial's configs, installer and scene components known to data.
void RegisterTutorialTypes();

}  // namespace Scripts
