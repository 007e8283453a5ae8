/*
 * Puts the given name into the heading's text, if one is assigned.
 */
#include "tools/inspector/ScriptableInspectorNameWidget.h"

#include "platform/ui/Text.h"

namespace Scripts::Tools {

void ScriptableInspectorNameWidget::SetUp(const std::string& name) {
    if (_label)
        _label->SetText(name);
}

}  // namespace Scripts::Tools
