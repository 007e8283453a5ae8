#pragma once

namespace Scripts {

// Makes the shared records and the window base known to data.
void RegisterSharedTypes();

}  // namespace Scripts
