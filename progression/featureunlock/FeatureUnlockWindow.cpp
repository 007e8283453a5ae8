/*
 * Fills the announcement window with a feature's name and picture and opens it, when the feature
 * unlock service asks.
 */
#include "progression/featureunlock/FeatureUnlockWindow.h"

#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/featureunlock/FeatureUnlockConfig.h"
#include "progression/featureunlock/IFeatureUnlockService.h"
#include "shared/ui/Window.h"

namespace Scripts::FeatureUnlock {

void FeatureUnlockWindow::Construct(IFeatureUnlockService& service,
                                    Translation::ITranslationService& translationService) {
    _translationService = &translationService;
    _windowCached = GetComponent<UI::Window>();
    // Registered last, so the service receives a window whose translation service and UI::Window
    // lookup are already in place.
    service.RegisterWindow(*this);
}

void FeatureUnlockWindow::ShowFeatureUnlock(const FeatureUnlockConfig& featureConfig) {
    // The name goes through translation when a translation service is present; otherwise the raw
    // text is shown.
    if (_featureNameLabel)
        _featureNameLabel->SetText(_translationService
                                       ? _translationService->GetTranslatedString(featureConfig.featureName)
                                       : featureConfig.featureName);
    if (_featureImage)
        _featureImage->sprite = featureConfig.featureSprite;
    // Opened after the label and picture are set, so it does not open on the previous feature.
    if (_windowCached)
        _windowCached->Open();
}

}  // namespace Scripts::FeatureUnlock
