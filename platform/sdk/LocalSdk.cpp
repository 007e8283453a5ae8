#include "platform/sdk/LocalSdk.h"

#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "platform/sdk/QuorAnalytics.h"
#include "platform/sdk/QuorCore.h"
#include "platform/sdk/QuorRewardedAds.h"
#include "platform/trace/Trace.h"

namespace Engine::Quor {
namespace {

// Clock slack, seconds: a due time reached within rounding counts as reached.
constexpr double kEpsilon = 1e-6;

struct State {
    bool configured = false;
    double clock = 0.0;
    float fetchDelay = -1.0f;
    std::map<std::string, std::string> remoteValues;
    bool fetchComplete = false;
    bool rewardedReady = false;
    float rewardedLoadAt = -1.0f;  // clock at which the configured video becomes available; < 0: none due
    float interstitialDuration = 0.0f;
    bool interstitialThrows = false;
    float rewardedDuration = 0.0f;
    int freeRequests = 0;
    float freeSeconds = 0.0f;
    float minInterval = 0.0f;
    int requests = 0;         // interstitial requests this session
    double lastShown = -1.0;  // clock of the last interstitial shown; < 0: none yet
    bool graceKnown = false;  // the stored grace flag has been read this session
    bool graceOver = false;   // the first session's advert-free start is behind the player
    AdvertDisplay display;
    std::vector<std::function<void()>> pendingContinues;
    std::filesystem::path analyticsFile;
    bool analyticsWarned = false;  // a failed append is reported once a session
};

State& S() {
    static State state;
    return state;
}

void CompleteFetch() {
    S().fetchComplete = true;
    QuorAnalytics::OnRemoteFetchCompletedEvent.Raise(true);
}

// Whether the pacing rule lets this request show an advert; counts the request.
bool PacingAllows() {
    State& s = S();
    ++s.requests;
    if (!s.graceKnown) {
        s.graceKnown = true;
        s.graceOver = PlayerPrefs::GetInt(LocalSdk::GRACE_OVER_KEY, 0) == 1;
    }
    const bool hasGrace = s.freeRequests > 0 || s.freeSeconds > 0.0f;
    if (hasGrace && !s.graceOver) {
        if (s.requests <= s.freeRequests || s.clock + kEpsilon < s.freeSeconds)
            return false;
        // Stored once, so that a later session starts with adverts paced by the interval alone.
        s.graceOver = true;
        PlayerPrefs::SetInt(LocalSdk::GRACE_OVER_KEY, 1);
    }
    return !(s.minInterval > 0.0f && s.lastShown >= 0.0 && s.clock + kEpsilon < s.lastShown + s.minInterval);
}

// Puts a full-screen advert up for duration seconds (an advert of no length ends at once), asks the
// game to pause its sound meanwhile (the pause request; the game decides what it holds), and calls
// done when it ends. Interstitials and rewarded videos share it.
void StandAdvert(const std::string& location, float duration, std::function<void()> done) {
    State& s = S();
    if (duration <= 0.0f) {
        if (done)
            done();
        return;
    }
    s.display.interstitialShowing = true;
    s.display.interstitialLocation = location;
    s.display.interstitialDuration = duration;
    s.display.interstitialSecondsLeft = duration;
    s.pendingContinues.push_back(std::move(done));
    QuorCore::PauseGameMusicEvent.Raise(true);
}

void EndInterstitial() {
    State& s = S();
    s.display.interstitialShowing = false;
    s.display.interstitialSecondsLeft = 0.0f;
    s.display.interstitialLocation.clear();
    QuorCore::PauseGameMusicEvent.Raise(false);
    // Taken out first: a continue callback may ask for the next interstitial.
    std::vector<std::function<void()>> continues = std::move(s.pendingContinues);
    s.pendingContinues.clear();
    for (auto& fn : continues)
        if (fn)
            fn();
}

}  // namespace

void LocalSdk::Configure(const LocalSdkConfig* config) {
    State& s = S();
    s.configured = true;
    s.clock = 0.0;
    s.fetchComplete = false;
    s.display = {};
    s.pendingContinues.clear();
    if (config) {
        s.fetchDelay = config->remoteFetchDelay;
        s.remoteValues = config->remoteValues;
        s.interstitialDuration = config->interstitialDuration;
        s.interstitialThrows = config->interstitialThrows;
        s.rewardedDuration = config->rewardedDuration;
        s.freeRequests = config->interstitialFreeRequests;
        s.freeSeconds = config->interstitialFreeSeconds;
        s.minInterval = config->interstitialMinInterval;
    } else {
        s.rewardedDuration = 0.0f;
        s.fetchDelay = -1.0f;
        s.remoteValues.clear();
        s.interstitialDuration = 0.0f;
        s.interstitialThrows = false;
        s.freeRequests = 0;
        s.freeSeconds = 0.0f;
        s.minInterval = 0.0f;
    }
    s.requests = 0;
    s.lastShown = -1.0;
    s.graceKnown = false;
    s.graceOver = false;
    // A video that takes time to load is announced (ReadyEvent) when it has loaded, as a real SDK does.
    const bool rewarded = config && config->rewardedReady;
    const bool loadsLater = rewarded && config->rewardedReadyDelay > kEpsilon;
    s.rewardedLoadAt = loadsLater ? config->rewardedReadyDelay : -1.0f;
    SetRewardedReady(rewarded && !loadsLater);
    if (s.fetchDelay >= 0.0f && s.fetchDelay <= kEpsilon)
        CompleteFetch();
}

bool LocalSdk::IsConfigured() {
    return S().configured;
}

void LocalSdk::Advance(double seconds) {
    State& s = S();
    if (seconds <= 0.0)
        return;
    s.clock += seconds;
    if (!s.fetchComplete && s.fetchDelay >= 0.0f && s.clock + kEpsilon >= s.fetchDelay)
        CompleteFetch();
    if (s.rewardedLoadAt >= 0.0f && s.clock + kEpsilon >= s.rewardedLoadAt) {
        s.rewardedLoadAt = -1.0f;
        SetRewardedReady(true);
    }
    if (s.display.interstitialShowing) {
        s.display.interstitialSecondsLeft -= static_cast<float>(seconds);
        if (s.display.interstitialSecondsLeft <= kEpsilon)
            EndInterstitial();
    }
}

double LocalSdk::Clock() {
    return S().clock;
}

const AdvertDisplay& LocalSdk::Display() {
    return S().display;
}

void LocalSdk::SetAnalyticsFile(std::filesystem::path path) {
    S().analyticsFile = std::move(path);
}

const std::filesystem::path& LocalSdk::AnalyticsFile() {
    return S().analyticsFile;
}

std::filesystem::path LocalSdk::AnalyticsFileBeside(const std::filesystem::path& prefsPath) {
    if (prefsPath.empty() || prefsPath == ":memory:")
        return {};
    return prefsPath.parent_path() / "analytics.jsonl";
}

namespace {
// Raised here only; everyone else gets the subscribe-only view.
Event<const std::string&, const AnalyticsParams&>& EventLoggedEvent() {
    static Event<const std::string&, const AnalyticsParams&> event;
    return event;
}
Event<AdvertKind, const std::string&>& AdvertRequestedEvent() {
    static Event<AdvertKind, const std::string&> event;
    return event;
}
}  // namespace

EventView<const std::string&, const AnalyticsParams&> LocalSdk::EventLogged() {
    return EventLoggedEvent();
}

EventView<AdvertKind, const std::string&> LocalSdk::AdvertRequested() {
    return AdvertRequestedEvent();
}

void LocalSdk::SetRewardedReady(bool ready) {
    State& s = S();
    if (s.rewardedReady == ready)
        return;
    s.rewardedReady = ready;
    QuorRewardedAds::ReadyEvent.Raise(ready);
}

void LocalSdk::EndSession() {
    S() = State{};
}

void LocalSdk::Reset() {
    EndSession();
    QuorCore::PauseGameMusicEvent.Clear();
    QuorAnalytics::OnRemoteFetchCompletedEvent.Clear();
    QuorRewardedAds::ReadyEvent.Clear();
    EventLoggedEvent().Clear();
    AdvertRequestedEvent().Clear();
}

void LocalSdk::LogEvent(int targets, const std::string& eventName, const AnalyticsParams& parameters) {
    const std::string params = parameters.ToJson();
    EventLoggedEvent().Raise(eventName, parameters);
    const std::filesystem::path& file = S().analyticsFile;
    if (file.empty())
        return;
    std::string line = "{\"name\":";
    Trace::AppendJsonString(line, eventName);
    line += ",\"targets\":" + std::to_string(targets) + ",\"params\":" + params + "}\n";
    // Opened per event: events are rare and each line is on disk when the call returns.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (!out && !S().analyticsWarned) {
        S().analyticsWarned = true;
        Log::Warning("Quor: could not append to " + file.string() + "; further failures are not reported");
    }
}

bool LocalSdk::IsRemoteFetchComplete() {
    return S().fetchComplete;
}

std::string LocalSdk::GetStringValue(const std::string& key) {
    const State& s = S();
    if (!s.fetchComplete)
        return {};
    auto it = s.remoteValues.find(key);
    return it == s.remoteValues.end() ? std::string() : it->second;
}

bool LocalSdk::ShowInterstitial(const std::string& location, std::function<void()> onContinue) {
    State& s = S();
    AdvertRequestedEvent().Raise(AdvertKind::Interstitial, location);
    if (s.interstitialThrows)
        throw std::runtime_error("Quor: the interstitial at " + location + " failed to load");
    if (!PacingAllows()) {
        // Declined by pacing: nothing shows and the game goes on at once.
        Log::Info("Quor: no interstitial at " + location + " yet (pacing)");
        if (onContinue)
            onContinue();
        return false;
    }
    if (s.display.interstitialShowing) {
        // One advert at a time: the game goes on when the standing one ends.
        s.pendingContinues.push_back(std::move(onContinue));
        return false;
    }
    s.lastShown = s.clock;
    StandAdvert(location, s.interstitialDuration, std::move(onContinue));
    return true;
}

bool LocalSdk::ShowRewarded(const std::string& location, std::function<void(bool completed)> onFinished) {
    State& s = S();
    AdvertRequestedEvent().Raise(AdvertKind::Rewarded, location);
    if (!s.rewardedReady || s.display.interstitialShowing)
        return false;
    // The local SDK always has the next video loaded: it stays ready.
    auto finished = [onFinished = std::move(onFinished)] {
        if (onFinished)
            onFinished(true);
    };
    StandAdvert(location, s.rewardedDuration, std::move(finished));
    return true;
}

bool LocalSdk::IsRewardedReady() {
    return S().rewardedReady;
}

bool LocalSdk::ShowBanner() {
    AdvertRequestedEvent().Raise(AdvertKind::Banner, std::string());
    S().display.bannerShowing = true;
    return true;
}

}  // namespace Engine::Quor
