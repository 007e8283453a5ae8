#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "publisher/kest/KestRemoteConfig.h"

namespace Scripts::KEST {

// Boot scene: settles the feature flags from the publisher's remote configuration (or from a stored
// override) and announces it once through RemoteConfigLoaded.
class KestRemoteConfigController final : public Engine::Component {
public:
    // Raised once the flags are settled: true when the SDK's fetch settled them, false on time-out or
    // override. Remembered (KestRemoteConfigEvents::WasRaised) for listeners that subscribe late.
    static Engine::EventView<bool> RemoteConfigLoaded();

    KestRemoteConfig* remoteConfigFile = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("remoteConfigFile", remoteConfigFile);
    }

    // Handler of the SDK's fetch-completed event; settles the flags from the remote values.
    void OnRemoteConfigReady(bool isReady);
    // Writes every feature's remote value (or its default) into the list.
    void ApplyRemoteConfiguration();
    // The remote value of key read as a bool; defaultVal when it is missing or unreadable.
    bool GetBool(const std::string& key, bool defaultVal) const;

    bool IsResolved() const { return _resolved; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine TimeoutPoll();
    void ApplyOverride(const std::string& overrideText);
    void Announce(bool fromRemote);

    // Seconds the controller waits for the remote fetch before settling on the defaults.
    static constexpr float _timeoutInSeconds = 4.0f;

    bool _resolved = false;
    bool _overridden = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::KEST
