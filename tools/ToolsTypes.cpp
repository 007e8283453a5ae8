#include "tools/ToolsTypes.h"

#include "platform/container/Registration.h"
#include "tools/trace/TraceInstaller.h"

namespace Scripts {

void RegisterToolsTypes() {
    Engine::RegisterAssetType<Tools::TraceInstaller>("TraceInstaller");
}

}  // namespace Scripts
