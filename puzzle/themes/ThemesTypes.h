#pragma once

namespace Scripts {

// Makes the themes configs, installer and view known to data.
void RegisterThemesTypes();

}  // namespace Scripts
