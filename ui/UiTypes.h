#pragma once

namespace Scripts {

// Makes the UI shell's screens, labels and buttons known to data.
void RegisterUiTypes();

}  // namespace Scripts
