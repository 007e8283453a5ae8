/*
 * Settles the feature flags and then announces the result. Awake either applies a stored override
 * or starts two competing paths: the SDK's fetch-completed event and a poll with a time limit. The
 * path that finishes first sets _resolved, which makes the other return without effect. Flags are
 * written before the announcement, so listeners read the settled states.
 */
#include "publisher/kest/KestRemoteConfigController.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "frame/kest/KestRemoteConfigEvents.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/QuorAnalytics.h"
#include "publisher/kest/KestPrefsStrings.h"

namespace Scripts::KEST {

using Engine::Log;
using Engine::Quor::QuorAnalytics;

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Seconds as a plain number: "3", or "2.5" where there is a fraction.
std::string PlainNumber(float value) {
    // The size limit keeps the cast within the range of long long. A large whole value such as 2e9
    // takes the %g path and gives "2e+09"; infinity and NaN end there too.
    if (std::floor(value) == value && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    // %g prints at most six significant digits, so 32 characters are enough for any float.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// "true" or "false" in any letter case, surrounding white space ignored.
bool TryParseBoolWord(const std::string& text, bool& value) {
    // Trims by moving two indices inwards. Text of blanks alone leaves them equal, so the word is
    // empty and the parse fails.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    std::string word;
    // Only A to Z are lowered, independent of the locale: 'T' is 84, and 84 - 65 + 97 is 116, 't'.
    for (std::size_t i = begin; i < end; ++i)
        word += static_cast<char>(text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]);
    if (word == "true") {
        value = true;
        return true;
    }
    if (word == "false") {
        value = false;
        return true;
    }
    // On failure value keeps what the caller put in it.
    return false;
}

// Keeps empty fields, because override fields are matched by position: "1;;0" gives "1", "" and
// "0". Empty text gives one empty field.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == ';') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last field has no separator after it, so it is added here.
    parts.push_back(current);
    return parts;
}

}  // namespace

Engine::EventView<bool> KestRemoteConfigController::RemoteConfigLoaded() {
    return KestRemoteConfigEvents::RemoteConfigLoaded();
}

void KestRemoteConfigController::Awake() {
    if (Engine::PlayerPrefs::HasKey(KestPrefsStrings::OVERRIDE_TEST_GROUP)) {
        _overridden = true;
        ApplyOverride(Engine::PlayerPrefs::GetString(KestPrefsStrings::OVERRIDE_TEST_GROUP));
        Log::Info("RemoteConfig: overriden by App");
        // Returning here leaves out both the poll and the subscription, so remote values cannot
        // replace the override.
        return;
    }
    // The poll notices a fetch that is already complete; the event reports one that completes
    // between two polls.
    StartRoutine(TimeoutPoll());
    _connections.Add(QuorAnalytics::OnRemoteFetchCompletedEvent,
                     [this](bool ready) { OnRemoteConfigReady(ready); });
}

// The override was applied in Awake but is announced only here, so listeners that subscribe in
// between still hear it.
void KestRemoteConfigController::Start() {
    if (_overridden)
        Announce(false);
}

// The handler captures this, so its subscription must end before the object does.
void KestRemoteConfigController::OnDestroy() {
    _connections.Clear();
}

// Fields match features by list position, not by id, so reordering the list changes what a stored
// override means. With three features, "1;0" turns the first on and the second off, and the third
// keeps its default. Surplus fields are ignored.
void KestRemoteConfigController::ApplyOverride(const std::string& overrideText) {
    if (!remoteConfigFile)
        return;
    const std::vector<std::string> parts = SplitFields(overrideText);
    std::vector<KestConfigurableFeature>& features = remoteConfigFile->configurableFeatures;
    for (std::size_t i = 0; i < features.size(); ++i) {
        // A short override would index past its fields: those features keep their default.
        if (i >= parts.size()) {
            Log::Warning("RemoteConfig: override has no field for " + features[i].featureId +
                         ", keeping default (" + BoolText(features[i].featureState) + ")");
            continue;
        }
        // Only the exact text "1" means on; "true" or an empty field turns the feature off.
        features[i] = KestConfigurableFeature{features[i].featureId, parts[i] == "1"};
    }
}

// Checks the fetch, then waits a second, until the time is used up. Starting from 4 it checks at
// 4, 3, 2, 1 and 0 seconds remaining: five checks around four waits.
Engine::Routine KestRemoteConfigController::TimeoutPoll() {
    float remaining = _timeoutInSeconds;
    while (true) {
        // The fetch event may have settled the flags during the last wait.
        if (_resolved)
            co_return;
        if (QuorAnalytics::IsRemoteFetchComplete()) {
            Log::Info(std::string("RemoteConfig: Remote ready : ") + "True" +
                      " remaining time: " + PlainNumber(remaining));
            OnRemoteConfigReady(true);
            co_return;
        }
        if (remaining > 0.0f) {
            co_await Engine::WaitSeconds{1.0f};
            remaining -= 1.0f;
            continue;
        }
        Log::Info("RemoteConfig: OnRemoteConfigTimeout");
        // Set before the flags are written and announced, so a fetch event that arrives later or
        // during this work is ignored.
        _resolved = true;
        // The SDK is still asked for each key on a time-out; only keys without a readable value
        // keep their default.
        ApplyRemoteConfiguration();
        Log::Info("RemoteConfig: Remote Configuration applied on timeout!");
        Announce(false);
        co_return;
    }
}

// isReady is only logged: the values are read the same way for true and false, and a key without a
// value keeps its default.
void KestRemoteConfigController::OnRemoteConfigReady(bool isReady) {
    if (_resolved)
        return;
    Log::Info(std::string("RemoteConfig: OnRemoteConfigReady - ") + BoolText(isReady));
    _resolved = true;
    ApplyRemoteConfiguration();
    Log::Info("RemoteConfig: Remote Configuration applied succesfully!");
    Announce(true);
}

void KestRemoteConfigController::ApplyRemoteConfiguration() {
    if (!remoteConfigFile) {
        Log::Info(
            "RemoteConfig: Remote Config File is missing. Please create and provide remote config file to "
            "the "
            "controller.");
        return;
    }
    // Copied first: SetFeatureState replaces entries of the list being walked.
    const std::vector<KestConfigurableFeature> features = remoteConfigFile->configurableFeatures;
    // The state in the copy serves as the default. If an id is listed twice, first on and then
    // off, and has no remote value, the second pass writes off to both entries.
    for (const KestConfigurableFeature& feature : features)
        remoteConfigFile->SetFeatureState(feature.featureId,
                                          GetBool(feature.featureId, feature.featureState));
}

// Tries the words first, then the digits, and otherwise returns the default.
bool KestRemoteConfigController::GetBool(const std::string& key, bool defaultVal) const {
    Log::Info("SetDefaultConfig:: Enter");
    const std::string value = QuorAnalytics::GetStringValue(key);
    if (value.empty()) {
        Log::Warning("Can't find firebase value for key " + key + ", returning default value (" +
                     BoolText(defaultVal) + ")");
        return defaultVal;
    }
    bool parsed = false;
    if (TryParseBoolWord(value, parsed)) {
        Log::Info("Returning remote bool value : " + key + " , " + BoolText(parsed));
        return parsed;
    }
    // The digits are compared without trimming: " true " reads as true, but " 1 " falls through to
    // the default.
    if (value == "1") {
        Log::Info("Returning remote string value : " + key + " , 1");
        return true;
    }
    if (value == "0") {
        Log::Info("Returning remote string value : " + key + " , 0");
        return false;
    }
    Log::Warning("Can't parse firebase value " + value + " for key " + key + ", returning default value (" +
                 BoolText(defaultVal) + ")");
    Log::Info("SetDefaultConfig:: Exit: Key = " + key + " Value =" + BoolText(defaultVal));
    return defaultVal;
}

void KestRemoteConfigController::Announce(bool fromRemote) {
    KestRemoteConfigEvents::Raise(fromRemote);
}

}  // namespace Scripts::KEST
