/*
 * Starts the SDK in Awake(), ahead of any Start().
 */
#include "frame/kest/KestInitializer.h"

#include "platform/sdk/QuorCore.h"

namespace Scripts::KEST {

void KestInitializer::Awake() {
    Engine::Quor::QuorCore::Setup();
}

}  // namespace Scripts::KEST
