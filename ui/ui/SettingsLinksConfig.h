#pragma once

#include <string>

#include "platform/assets/Asset.h"

namespace Scripts::UI {

// The publisher's pages the settings window links to.
class SettingsLinksConfig final : public Engine::Asset {
public:
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;

    template <class V>
    void Describe(V& v) {
        v.Field("privacyPolicyUrl", privacyPolicyUrl);
        v.Field("termsOfUseUrl", termsOfUseUrl);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::UI
