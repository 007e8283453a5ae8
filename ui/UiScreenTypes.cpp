/*
 * Registers three window component types under the names data uses for them. The strings are the
 * link to data, so changing one breaks data that still carries the old name.
 */
#include "ui/UiScreenTypes.h"

#include "platform/container/Registration.h"
#include "ui/ui/Window.h"
#include "ui/ui/WindowCloseButton.h"
#include "ui/ui/WindowPopUpAnimation.h"

namespace Scripts {

void RegisterUiScreenTypes() {
    using namespace Engine;
    RegisterComponentType<UI::Window>("Window");
    RegisterComponentType<UI::WindowCloseButton>("WindowCloseButton");
    RegisterComponentType<UI::WindowPopUpAnimation>("WindowPopUpAnimation");
}

}  // namespace Scripts
