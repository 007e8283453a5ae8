/*
 * Fills the announcement's label and picture, opens the UI::Window on the same object and tells
 * the service once that window closes. Construct registers with the service last, when the close
 * handler and translation service are already in place.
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
    _service = &service;
    _translationService = &translationService;
    _windowCached = GetComponent<UI::Window>();
    if (_windowCached)
        _connections.Add(_windowCached->Closed, [this] { OnWindowClosed(); });
    service.RegisterWindow(*this);
}

void FeatureUnlockWindow::OnWindowClosed() {
    if (_shownFeature && _service)
        _service->MarkFeatureSeen(*_shownFeature);
    // Cleared so that a further close without a new announcement marks nothing.
    _shownFeature = nullptr;
}

void FeatureUnlockWindow::ShowFeatureUnlock(const FeatureUnlockConfig& featureConfig) {
    if (_featureNameLabel)
        _featureNameLabel->SetText(_translationService
                                       ? _translationService->GetTranslatedString(featureConfig.featureName)
                                       : featureConfig.featureName);
    if (_featureImage)
        _featureImage->sprite = featureConfig.featureSprite;
    // Set before opening, so OnWindowClosed knows which feature to mark. Only the address is kept,
    // so the config must outlive the announcement.
    _shownFeature = &featureConfig;
    if (_windowCached)
        _windowCached->Open();
}

}  // namespace Scripts::FeatureUnlock
