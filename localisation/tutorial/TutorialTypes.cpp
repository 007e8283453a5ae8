/*
 * Registers the tutorial's asset and component classes by name, so that data can create them
 * through the type registry.
 */
#include "localisation/tutorial/TutorialTypes.h"

#include "localisation/translation/ITranslationService.h"
#include "localisation/tutorial/FinishTutorialButton.h"
#include "localisation/tutorial/ITutorialService.h"
#include "localisation/tutorial/TutorialInstaller.h"
#include "localisation/tutorial/TutorialPopUp.h"
#include "localisation/tutorial/TutorialWindow.h"
#include "platform/container/Registration.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Scripts {

void RegisterTutorialTypes() {
    using namespace Engine;
    // The string is what a JSON file gives as its "$type", so renaming one breaks the data that
    // uses it. Assets and components use separate calls because the loader checks a type's
    // category.
    RegisterAssetType<Tutorial::TutorialStateConfig>("TutorialStateConfig");
    RegisterAssetType<Tutorial::TutorialConfig>("TutorialConfig");
    RegisterAssetType<Tutorial::TutorialInstaller>("TutorialInstaller");
    RegisterComponentType<Tutorial::TutorialWindow>("TutorialWindow");
    RegisterComponentType<Tutorial::TutorialPopUp>("TutorialPopUp");
    RegisterComponentType<Tutorial::FinishTutorialButton>("FinishTutorialButton");
}

}  // namespace Scripts
