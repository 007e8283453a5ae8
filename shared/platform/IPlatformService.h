#pragma once

#include "platform/core/Event.h"
#include "shared/platform/RingData.h"

namespace Scripts::Platform {

// The rings of platforms of the current stage.
class IPlatformService {
public:
    virtual ~IPlatformService() = default;
    // Every ring of the current stage with its data, in ring-index order.
    virtual const RingMap& RingsToData() const = 0;
    // Raised once per stage, after every ring and platform of the stage exists.
    virtual Engine::EventView<> OnSetupRings() = 0;
};

}  // namespace Scripts::Platform
