/*
 * Ties the concrete UI component types, and two record types used beside them, to text names
 * through the container's registration templates, all in one call that keeps no state of its own.
 */
#include "platform/ui/UiTypes.h"

#include "platform/container/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Engine {

void RegisterUiTypes() {
    // Each name is a literal separate from the class, so renaming a class does not change the name
    // it is registered under, and a new component type needs its own line.
    RegisterComponentType<Canvas>("Canvas");
    RegisterComponentType<RectTransform>("RectTransform");
    RegisterComponentType<CanvasGroup>("CanvasGroup");
    RegisterComponentType<Image>("Image");
    RegisterComponentType<Text>("Text");
    RegisterComponentType<Button>("Button");
    RegisterComponentType<InputField>("InputField");
    RegisterComponentType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterComponentType<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterComponentType<GridLayoutGroup>("GridLayoutGroup");
    RegisterComponentType<EventSystem>("EventSystem");
    // These two go through the record template because they are registered as plain values, not as
    // components.
    RegisterRecordType<SpriteBorder>("SpriteBorder");
    RegisterRecordType<RectOffset>("RectOffset");
}

}  // namespace Engine
