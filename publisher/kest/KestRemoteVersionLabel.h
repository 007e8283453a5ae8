#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "publisher/kest/KestRemoteConfig.h"

namespace Engine {
class Text;
}

namespace Scripts::KEST {

// Shows the application version and every feature flag's settled state, for support and QA:
// "v.<version> - <flags as 1 or 0 joined by dots>".
class KestRemoteVersionLabel final : public Engine::Component {
public:
    KestRemoteConfig* configFile = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("configFile", configFile);
    }

    // The label's text for a version and a list of flags.
    static std::string Compose(const std::string& version, const KestRemoteConfig* config);

protected:
    void Awake() override;

private:
    Engine::Text* _label = nullptr;
};

}  // namespace Scripts::KEST
