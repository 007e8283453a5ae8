#include "tools/capture/CTRHandSwitch.h"

#include "platform/prefs/PlayerPrefs.h"
#include "tools/DevToolsPrefsStrings.h"

namespace Scripts::Tools {

void CTRHandSwitch::Awake() {
    Apply();
}

void CTRHandSwitch::Update() {
    Apply();
}

void CTRHandSwitch::Apply() {
    if (!hand)
        return;
    const bool visible = Engine::PlayerPrefs::GetInt(DevToolsPrefsStrings::CAPTURE_HAND_VISIBLE, 0) == 1;
    if (hand->activeSelf() != visible)
        hand->SetActive(visible);
}

}  // namespace Scripts::Tools
