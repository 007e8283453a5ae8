#pragma once

namespace Scripts {

// Makes gold, the unlockables and their shop, and the feature milestones known to data.
void RegisterProgressionTypes();

}  // namespace Scripts
