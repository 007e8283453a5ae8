/*
 * Picks the feature to announce when a stage spawns and remembers which announcements were closed.
 * Construct loads the stored names before it subscribes to stage spawns, so the first check
 * already knows them. A matching unseen feature goes to the registered window, which reports back
 * through MarkFeatureSeen when it closes.
 */
#include "progression/featureunlock/FeatureUnlockService.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"
#include "progression/featureunlock/FeatureUnlockPrefsStrings.h"
#include "progression/featureunlock/FeatureUnlockWindow.h"

namespace Scripts::FeatureUnlock {

void FeatureUnlockService::Construct(FeaturesUnlockConfig& config, Stages::IStagesService& stagesService) {
    _config = &config;
    _stagesService = &stagesService;
    const std::string stored = Engine::PlayerPrefs::GetString(FeatureUnlockPrefsStrings::SEEN_FEATURES, "");
    for (std::size_t from = 0; from < stored.size();) {
        // The clamp to size() handles a last name with no ";" after it: in "Jump;Bomb" the second
        // search finds nothing, end becomes 9 and from 10, which ends the loop. Empty names are
        // skipped.
        const std::size_t end = std::min(stored.find(';', from), stored.size());
        if (end > from)
            _seenFeatures.push_back(stored.substr(from, end - from));
        from = end + 1;
    }
    _connections.Add(_stagesService->OnStageSpawned(), [this](int stageId, const Stages::StageConfig& stage) {
        CheckForUnlockedFeatures(stageId, stage);
    });
}

void FeatureUnlockService::RegisterWindow(FeatureUnlockWindow& window) {
    _window = Engine::Handle<FeatureUnlockWindow>(&window);
}

void FeatureUnlockService::MarkFeatureSeen(const FeatureUnlockConfig& feature) {
    if (IsFeatureSeen(feature))
        return;
    // The whole list is rewritten on each new name; the check above keeps duplicates out of it.
    _seenFeatures.push_back(feature.featureName);
    std::string value;
    for (const std::string& name : _seenFeatures)
        value += name + ";";
    Engine::PlayerPrefs::SetString(FeatureUnlockPrefsStrings::SEEN_FEATURES, value);
}

bool FeatureUnlockService::IsFeatureSeen(const FeatureUnlockConfig& feature) const {
    return std::find(_seenFeatures.begin(), _seenFeatures.end(), feature.featureName) != _seenFeatures.end();
}

void FeatureUnlockService::CheckForUnlockedFeatures(int stageId, const Stages::StageConfig&) {
    // A stage spawned again after a loss is not announced twice in a row.
    if (stageId == _previouslyCheckedStage)
        return;
    _previouslyCheckedStage = stageId;
    for (const FeatureUnlockConfig* feature : _config->unlockableFeatures) {
        // Null entries are skipped, and the first feature set for this stage ends the search, seen
        // or not, so a later one for the same stage is not reached.
        if (feature && feature->showOnLevel == stageId) {
            // Closed once, in this run or an earlier one: the player has read it.
            if (IsFeatureSeen(*feature))
                return;
            if (FeatureUnlockWindow* window = _window.Get())
                window->ShowFeatureUnlock(*feature);
            return;
        }
    }
}

}  // namespace Scripts::FeatureUnlock
