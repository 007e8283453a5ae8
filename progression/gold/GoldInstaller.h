#pragma once

#include "platform/container/ServiceInstaller.h"
#include "progression/gold/GoldConfig.h"
#include "progression/gold/GoldService.h"

namespace Scripts::Gold {

// Registers the gold config and binds the gold service, built when first needed.
class GoldInstaller final : public Engine::ServiceInstaller<GoldConfig, IGoldService, GoldService,
                                                            Engine::Creation::OnFirstRequest> {};

}  // namespace Scripts::Gold
