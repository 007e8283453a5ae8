/*
 * Registers the translation and tutorial types with the engine as records, assets or components,
 * each under a string name. The calls run straight through and keep no state in this code.
 */
#include "localisation/LocalisationTypes.h"

#include "localisation/translation/ITranslationService.h"
#include "localisation/translation/SystemLanguageCode.h"
#include "localisation/translation/Translatable3DLabel.h"
#include "localisation/translation/TranslatableUILabel.h"
#include "localisation/translation/TranslationConfig.h"
#include "localisation/translation/TranslationCurrentLanguageLabel.h"
#include "localisation/translation/TranslationInstaller.h"
#include "localisation/translation/TranslationNextLanguageButton.h"
#include "localisation/translation/TranslationPreviousLanguageButton.h"
#include "localisation/tutorial/FinishTutorialButton.h"
#include "localisation/tutorial/ITutorialService.h"
#include "localisation/tutorial/PointerHintView.h"
#include "localisation/tutorial/TutorialHandView.h"
#include "localisation/tutorial/TutorialInstaller.h"
#include "localisation/tutorial/TutorialPopUp.h"
#include "localisation/tutorial/TutorialWindow.h"
#include "platform/container/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Scripts {

// The names are written out by hand rather than derived from the C++ types, so renaming a class
// leaves its registered name as it was until the string is changed too.
void RegisterLocalisationTypes() {
    using namespace Engine;
    RegisterRecordType<Translation::SystemLanguageCode>("SystemLanguageCode");
    RegisterAssetType<Translation::TranslationConfig>("TranslationConfig");
    // An installer is registered as an asset, like the configs, not as a component.
    RegisterAssetType<Translation::TranslationInstaller>("TranslationInstaller");
    // A component type added here is expected in some shipped scene or template, or else in the
    // UnplacedComponentTypes list with a reason.
    RegisterComponentType<Translation::TranslatableUILabel>("TranslatableUILabel");
    RegisterComponentType<Translation::Translatable3DLabel>("Translatable3DLabel");
    RegisterComponentType<Translation::TranslationCurrentLanguageLabel>("TranslationCurrentLanguageLabel");
    RegisterComponentType<Translation::TranslationNextLanguageButton>("TranslationNextLanguageButton");
    RegisterComponentType<Translation::TranslationPreviousLanguageButton>(
        "TranslationPreviousLanguageButton");

    // No header included above is named after this type or TutorialConfig; both definitions come
    // in through another of the includes.
    RegisterAssetType<Tutorial::TutorialStateConfig>("TutorialStateConfig");
    RegisterAssetType<Tutorial::TutorialConfig>("TutorialConfig");
    RegisterAssetType<Tutorial::TutorialInstaller>("TutorialInstaller");
    RegisterComponentType<Tutorial::TutorialWindow>("TutorialWindow");
    RegisterComponentType<Tutorial::TutorialHandView>("TutorialHandView");
    RegisterComponentType<Tutorial::PointerHintView>("PointerHintView");
    RegisterComponentType<Tutorial::TutorialPopUp>("TutorialPopUp");
    RegisterComponentType<Tutorial::FinishTutorialButton>("FinishTutorialButton");
}

}  // namespace Scripts
