#pragma once

namespace Scripts {

// Makes the UI shell's screens, labels, buttons, translation and stage extras known to data.
void RegisterUiScreenTypes();

}  // namespace Scripts
