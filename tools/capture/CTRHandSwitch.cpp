#include "tools/capture/CTRHandSwitch.h"

#include <string>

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
    // Read every frame: keep the key as a string once, not a new one per frame.
    static const std::string key = DevToolsPrefsStrings::CAPTURE_HAND_VISIBLE;
    const bool visible = Engine::PlayerPrefs::GetInt(key, 0) == 1;
    if (hand->activeSelf() != visible)
        hand->SetActive(visible);
}

}  // namespace Scripts::Tools
