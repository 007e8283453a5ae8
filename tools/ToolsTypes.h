#pragma once

namespace Scripts {

// Makes the developer tools' types known to data.
void RegisterToolsTypes();

}  // namespace Scripts
