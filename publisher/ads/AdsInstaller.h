#pragma once

#include "platform/container/ServiceInstaller.h"
#include "publisher/ads/AdsService.h"

namespace Scripts::Ads {

// Binds the ads service, built on first request.
class AdsInstaller final
    : public Engine::BindingInstaller<IAdsService, AdsService, Engine::Creation::OnFirstRequest> {};

}  // namespace Scripts::Ads
