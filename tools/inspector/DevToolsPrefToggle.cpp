/*
 * Turns button clicks into writes of a stored setting and polls that setting every frame, so the
 * label follows PlayerPrefs rather than a private copy.
 */
#include "tools/inspector/DevToolsPrefToggle.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Scripts::Tools {

void DevToolsPrefToggle::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) {
        _button = button;
        _connections.Add(button->onClick, [this] { Flip(); });
    }
    RefreshLabel();
}

void DevToolsPrefToggle::OnDestroy() {
    _connections.Clear();
}

bool DevToolsPrefToggle::isOn() const {
    return !key.empty() && Engine::PlayerPrefs::GetInt(key, 0) == 1;
}

void DevToolsPrefToggle::Flip() {
    if (key.empty())
        return;
    // Only exactly 1 counts as on, so a stored 5 reads as off and the next flip writes 1.
    Engine::PlayerPrefs::SetInt(key, isOn() ? 0 : 1);
    RefreshLabel();
}

void DevToolsPrefToggle::Update() {
    // The setting may also change from elsewhere (the command line, another switch).
    RefreshLabel();
}

void DevToolsPrefToggle::RefreshLabel() {
    const int state = isOn() ? 1 : 0;
    // Skips the text update while the state is unchanged. Without a label _shownState stays as it
    // was, so a label assigned later still gets its text.
    if (state == _shownState || !label)
        return;
    _shownState = state;
    label->SetText(caption + (state ? ": on" : ": off"));
}

}  // namespace Scripts::Tools
