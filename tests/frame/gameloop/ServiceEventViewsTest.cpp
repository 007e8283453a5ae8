// Every service, and every class-level event, hands out subscribe-only views: a subscriber can add
// a handler but cannot raise the event or clear the other subscribers. These checks fail to compile
// when an interface hands out the event itself again.
#include <utility>

#include "ball_run/announcements/IAnnouncementsService.h"
#include "ball_run/playercontrol/IPlayerControlService.h"
#include "ball_run/score/IScoreService.h"
#include "feedback/audio/IMusicService.h"
#include "feedback/hapticfeedback/HapticButtonEvents.h"
#include "feedback/hapticfeedback/HapticFeedbackButton.h"
#include "feedback/hapticfeedback/ToggleHapticsButton.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/kest/KestRemoteConfigEvents.h"
#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "platform/app/IApplication.h"
#include "platform/core/Event.h"
#include "platform/haptics/IHaptics.h"
#include "platform/prefs/IPrefsStore.h"
#include "platform/sdk/LocalSdk.h"
#include "progression/gold/IGoldService.h"
#include "progression/unlockables/IUnlockablesService.h"
#include "publisher/ads/IAdsService.h"
#include "publisher/ads/RewardedLocationEvents.h"
#include "publisher/ads/RewardedVideoButton.h"
#include "publisher/ads/RewardedVideoCanvasGroup.h"
#include "publisher/kest/KestRemoteConfigController.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/matching/IMatchingService.h"
#include "puzzle/tile/ITileService.h"
#include "shared/audio/ISfxService.h"
#include "shared/platform/IPlatformService.h"
#include "tools/inspector/DevToolsLongPress.h"
#include "ui/ui/SettingsOpenButton.h"
#include "ui/ui/SettingsWindow.h"

namespace {

// The fallback answer for a type that is not exactly a view. The match is strict: decltype of a
// call keeps references and, for class types, const, so an accessor returning EventView<int>& or
// const EventView<int> lands here and fails as well. Accessors therefore have to return the view
// by plain value.
template <class T>
constexpr bool kIsView = false;
// The pack takes whatever argument list the view carries, so the event's parameters are not part
// of the check: changing a handler's signature from (int) to (int, bool) still passes here.
template <class... Args>
constexpr bool kIsView<Engine::EventView<Args...>> = true;

// Interface names a type, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define EXPECT_VIEW(Interface, Accessor)                                    \
    static_assert(kIsView<decltype(std::declval<Interface&>().Accessor())>, \
                  #Interface "::" #Accessor " must hand out a subscribe-only view")
// NOLINTEND(bugprone-macro-parentheses)

EXPECT_VIEW(Scripts::GameLoop::IPlayerLoop, OnUpdateTick);
// Expands to a static_assert on
// decltype(std::declval<Scripts::GameLoop::IPlayerLoop&>().OnLateTick()). declval supplies a
// reference without constructing anything, so an abstract interface will do, and decltype never
// runs the accessor. The # operator quotes the arguments as written, so a failure reads
// "Scripts::GameLoop::IPlayerLoop::OnLateTick must hand out a subscribe-only view".
EXPECT_VIEW(Scripts::GameLoop::IPlayerLoop, OnLateTick);
EXPECT_VIEW(Scripts::GameLoop::IPlayerLoop, OnFixedTick);
// Accessors are listed by hand: an event added to an interface goes unchecked until it gets its
// own line, and a renamed one breaks the build here with an unknown-member error instead of the
// macro's message.
EXPECT_VIEW(Scripts::Stages::IStagesService, OnStageSpawned);
EXPECT_VIEW(Scripts::Stages::IStagesService, OnStageStarted);
EXPECT_VIEW(Scripts::Stages::IStagesService, OnStageProgressChanged);
EXPECT_VIEW(Scripts::Stages::IStagesService, OnStageFinished);
EXPECT_VIEW(Scripts::Stages::IStagesService, OnStageSkipped);
EXPECT_VIEW(Scripts::PlayerControl::IPlayerControlService, OnPhysicalButtonPressed);
EXPECT_VIEW(Scripts::Score::IScoreService, OnPassedRing);
EXPECT_VIEW(Scripts::Announcements::IAnnouncementsService, OnAnnouncement);
EXPECT_VIEW(Scripts::Platform::IPlatformService, OnSetupRings);
EXPECT_VIEW(Scripts::Tile::ITileService, OnSetupTiles);
EXPECT_VIEW(Scripts::Collecting::ICollectingService, OnCollected);
EXPECT_VIEW(Scripts::Matching::IMatchingService, OnFinished);
// Shares its name with the collecting service's accessor, but the check reads the return type this
// interface declares, so one passing says nothing about the other.
EXPECT_VIEW(Scripts::Matching::IMatchingService, OnCollected);
EXPECT_VIEW(Scripts::Matching::IMatchingService, OnGroupCleared);
EXPECT_VIEW(Scripts::Checking::ICheckingService, OnBallKilled);
EXPECT_VIEW(Scripts::Gold::IGoldService, OnGoldAmountChanged);
EXPECT_VIEW(Scripts::Gold::IGoldService, OnGoldEarned);
EXPECT_VIEW(Scripts::Unlockables::IUnlockablesService, OnItemUnlocked);
EXPECT_VIEW(Scripts::Unlockables::IUnlockablesService, OnItemSelected);
EXPECT_VIEW(Scripts::Translation::ITranslationService, OnLanguageChanged);
EXPECT_VIEW(Scripts::Audio::IMusicService, OnMusicEnabledChanged);
EXPECT_VIEW(Scripts::Audio::ISfxService, OnSfxEnabledChanged);
EXPECT_VIEW(Scripts::Ads::IAdsService, OnInterstitialImpression);
EXPECT_VIEW(Scripts::Ads::IAdsService, OnInterstitialCompleted);
EXPECT_VIEW(Scripts::Ads::IAdsService, OnRewardedVideoImpression);
EXPECT_VIEW(Scripts::Ads::IAdsService, OnRewardedVideoCompleted);
EXPECT_VIEW(Engine::IApplication, OnOpenUrl);
EXPECT_VIEW(Engine::IApplication, OnQuit);
EXPECT_VIEW(Engine::IHaptics, OnPlayed);
EXPECT_VIEW(Engine::IPrefsStore, OnWritten);

// The call is written Class::Accessor(), with no object, so it compiles for static members; a
// non-static accessor is rejected as an ill-formed call before the assertion is judged. Being
// unevaluated, it leaves the class's static events untouched.
#define EXPECT_CLASS_VIEW(Class, Accessor)              \
    static_assert(kIsView<decltype(Class::Accessor())>, \
                  #Class "::" #Accessor " must hand out a subscribe-only view")

EXPECT_CLASS_VIEW(Scripts::UI::SettingsOpenButton, SettingsWindowRequested);
EXPECT_CLASS_VIEW(Scripts::UI::SettingsWindow, RequestInputBlock);
EXPECT_CLASS_VIEW(Scripts::HapticFeedback::HapticButtonEvents, RequestHapticFeedback);
EXPECT_CLASS_VIEW(Scripts::HapticFeedback::HapticButtonEvents, HapticsToggled);
// The button and HapticButtonEvents both offer RequestHapticFeedback. Each declares its own return
// type, so each needs its own line, even if one were to pass on the other's event.
EXPECT_CLASS_VIEW(Scripts::HapticFeedback::HapticFeedbackButton, RequestHapticFeedback);
EXPECT_CLASS_VIEW(Scripts::HapticFeedback::ToggleHapticsButton, HapticsToggled);
EXPECT_CLASS_VIEW(Scripts::Ads::RewardedLocationEvents, ButtonRewardedLocation);
EXPECT_CLASS_VIEW(Scripts::Ads::RewardedLocationEvents, CanvasGroupRewardedLocation);
EXPECT_CLASS_VIEW(Scripts::Ads::RewardedVideoButton, RewardedLocation);
EXPECT_CLASS_VIEW(Scripts::Ads::RewardedVideoCanvasGroup, RewardedLocation);
EXPECT_CLASS_VIEW(Scripts::KEST::KestRemoteConfigEvents, RemoteConfigLoaded);
// Checked apart from KestRemoteConfigEvents for the same reason: a change to the return type on
// one class would not show on the other.
EXPECT_CLASS_VIEW(Scripts::KEST::KestRemoteConfigController, RemoteConfigLoaded);
EXPECT_CLASS_VIEW(Scripts::Tools::DevToolsLongPress, LongPressed);
EXPECT_CLASS_VIEW(Engine::Quor::LocalSdk, EventLogged);

#undef EXPECT_CLASS_VIEW
#undef EXPECT_VIEW

}  // namespace
