/*
 * Builds the label in one of three forms: for 7, the bare number, the translated prefix with a
 * space and 7, or the built-in word before it.
 */
#include "ui/ui/StageLabelText.h"

#include "localisation/translation/ITranslationService.h"

namespace Scripts::UI {

std::string StageLabelText(int shownNumber, bool addPrefix, const std::string& prefixTranslationCode,
                           const Translation::ITranslationService& translationService) {
    std::string number = std::to_string(shownNumber);
    if (!addPrefix)
        return number;
    if (!prefixTranslationCode.empty())
        return translationService.GetTranslatedString(prefixTranslationCode) + " " + number;
    return "Level " + number;
}

}  // namespace Scripts::UI
