#pragma once

#include <string>

namespace Scripts::Translation {
class ITranslationService;
}

namespace Scripts::UI {

// The text of a stage number label: the number alone, or after the translated prefix (or "Level ").
std::string StageLabelText(int shownNumber, bool addPrefix, const std::string& prefixTranslationCode,
                           const Translation::ITranslationService& translationService);

}  // namespace Scripts::UI
