/*
 * Writes the version and the flags into the text component on its own object. This happens once,
 * in Awake, so the label shows the flags as they stand then.
 */
#include "publisher/kest/KestRemoteVersionLabel.h"

#include "platform/app/IApplication.h"
#include "platform/runtime/Device.h"
#include "platform/ui/Text.h"
#include "publisher/kest/KestRemoteConfig.h"

namespace Scripts::KEST {

// Version 1.2 with flags on, off, on gives "v.1.2 - 1.0.1". Without a config or features the text
// ends after the dash.
std::string KestRemoteVersionLabel::Compose(const std::string& version, const KestRemoteConfig* config) {
    std::string text = "v." + version + " - ";
    if (!config)
        return text;
    bool first = true;
    for (const KestConfigurableFeature& feature : config->configurableFeatures) {
        if (!first)
            text += '.';
        text += feature.featureState ? '1' : '0';
        first = false;
    }
    return text;
}

void KestRemoteVersionLabel::Awake() {
    _label = GetComponent<Engine::Text>();
    if (_label)
        _label->SetText(Compose(Engine::Device::Application().Version(), configFile));
}

}  // namespace Scripts::KEST
