#pragma once

namespace Scripts {

// Makes the translation table, the translatable labels, the language buttons and the tutorial known
// to data.
void RegisterLocalisationTypes();

}  // namespace Scripts
