/*
 * The subscription lasts until OnDestroy, not until the object is hidden, so an inactive notice
 * can still switch itself on when the update event comes.
 */
#include "ui/ui/NewVersionNotice.h"

#include "platform/app/IApplication.h"
#include "platform/runtime/Device.h"
#include "platform/scene/GameObject.h"

namespace Scripts::UI {

void NewVersionNotice::Awake() {
    Engine::IApplication& application = Engine::Device::Application();
    _connections.Add(application.OnUpdateReady(), [this] { gameObject().SetActive(true); });
    gameObject().SetActive(application.IsUpdateReady());
}

void NewVersionNotice::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
