/*
 * Hands the translation table to the container as a ready instance and binds the service interface
 * to its implementation.
 */
#include "localisation/translation/TranslationInstaller.h"

#include "localisation/translation/TranslationService.h"
#include "platform/container/Container.h"

namespace Scripts::Translation {

void TranslationInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<TranslationConfig>(translationConfig);
    container.Bind<ITranslationService, TranslationService>(Engine::Creation::OnFirstRequest);
}

// A missing table is reported when data loads, before anything asks for its texts.
void TranslationInstaller::OnLoaded(const ErrorSink& error) {
    if (!translationConfig)
        error("translationConfig", "expected a TranslationConfig");
}

}  // namespace Scripts::Translation
