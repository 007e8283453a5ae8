#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/sdk/AnalyticsParams.h"

namespace Engine::Quor {

class LocalSdkConfig;

// The adverts the game can ask the SDK for.
enum class AdvertKind { Interstitial, Rewarded, Banner };

// What the SDK shows on screen right now. The SDK draws its adverts itself, over the game: the
// window backend reads this every frame (an interstitial covers the whole screen, a banner is a
// strip along the bottom).
struct AdvertDisplay {
    bool interstitialShowing = false;
    std::string interstitialLocation;
    float interstitialDuration = 0.0f;     // seconds the standing interstitial lasts in all
    float interstitialSecondsLeft = 0.0f;  // seconds until it ends and the game may go on
    bool bannerShowing = false;
};

// The local stand-in for the publisher's SDK, behind the Quor call surface: its state, its clock
// and its behaviour, all taken from a LocalSdkConfig. Main thread only.
class LocalSdk final {
public:
    // The player's setting (int 1) that marks the first session's advert-free start as used up.
    static constexpr const char* GRACE_OVER_KEY = "Quor_InterstitialGraceOver";

    // Takes the behaviour from config (null: never fetches, no values, no rewarded video, interstitials
    // continue at once) and starts the clock at 0. Raises the fetch event at once when the delay is 0.
    static void Configure(const LocalSdkConfig* config);
    // True once Configure (QuorCore::Setup) ran.
    static bool IsConfigured();
    // Moves the SDK's clock on by real seconds: completes the fetch and ends an interstitial when due.
    static void Advance(double seconds);
    // Seconds of SDK clock since Configure.
    static double Clock();

    static const AdvertDisplay& Display();

    // Where analytics events are appended, one JSON object per line; empty: nowhere.
    static void SetAnalyticsFile(std::filesystem::path path);
    static const std::filesystem::path& AnalyticsFile();
    // analytics.jsonl beside the settings database at prefsPath; empty for an in-memory database.
    static std::filesystem::path AnalyticsFileBeside(const std::filesystem::path& prefsPath);

    // Raised with every analytics event the SDK received (debug views, tests).
    static EventView<const std::string&, const AnalyticsParams&> EventLogged();
    // Raised with every advert the game asks for (shown or not) and its location (empty for a banner).
    static EventView<AdvertKind, const std::string&> AdvertRequested();

    // Changes whether a rewarded video is available; raises QuorRewardedAds::ReadyEvent on a change.
    static void SetRewardedReady(bool ready);

    // Back to the state before set-up, every handler of the SDK's events dropped (a new run: tests).
    static void Reset();
    // Back to the state before set-up with the handlers kept: the game that set the SDK up has ended
    // (its world is torn down), and the next one sets it up afresh.
    static void EndSession();

    // --- the behaviour behind the call surface
    static void LogEvent(int targets, const std::string& eventName, const AnalyticsParams& parameters);
    static bool IsRemoteFetchComplete();
    static std::string GetStringValue(const std::string& key);
    static bool ShowInterstitial(const std::string& location, std::function<void()> onContinue);
    static bool IsRewardedReady();
    // Plays the rewarded video for the configured duration, drawn like an interstitial.
    static bool ShowRewarded(const std::string& location, std::function<void(bool completed)> onFinished);
    static bool ShowBanner();
};

}  // namespace Engine::Quor
