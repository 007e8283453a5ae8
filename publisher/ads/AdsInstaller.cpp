/*
 * Binds the ads service for creation on first request, so its banner and stage subscription wait
 * until something asks for it.
 */
#include "publisher/ads/AdsInstaller.h"

#include "platform/container/Container.h"
#include "publisher/ads/AdsService.h"

namespace Scripts::Ads {

void AdsInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<IAdsService, AdsService>(Engine::Creation::OnFirstRequest);
}

}  // namespace Scripts::Ads
