// Every service hands out its events as subscribe-only views: a subscriber can add a handler but
// cannot raise the event or clear the other subscribers. These checks fail to compile when an
// interface hands out the event itself again.
#include <utility>

#include "ball_run/announcements/IAnnouncementsService.h"
#include "ball_run/playercontrol/IPlayerControlService.h"
#include "ball_run/score/IScoreService.h"
#include "feedback/audio/IMusicService.h"
#include "feedback/audio/ISfxService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "platform/app/IApplication.h"
#include "platform/core/Event.h"
#include "platform/haptics/IHaptics.h"
#include "platform/prefs/IPrefsStore.h"
#include "progression/gold/IGoldService.h"
#include "progression/unlockables/IUnlockablesService.h"
#include "publisher/ads/IAdsService.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/matching/IMatchingService.h"
#include "puzzle/platform/IPlatformService.h"
#include "puzzle/tile/ITileService.h"

namespace {

template <class T>
constexpr bool kIsView = false;
template <class... Args>
constexpr bool kIsView<Engine::EventView<Args...>> = true;

#define EXPECT_VIEW(Interface, Accessor)                                    \
    static_assert(kIsView<decltype(std::declval<Interface&>().Accessor())>, \
                  #Interface "::" #Accessor " must hand out a subscribe-only view")

EXPECT_VIEW(Scripts::GameLoop::IPlayerLoop, OnUpdateTick);
EXPECT_VIEW(Scripts::GameLoop::IPlayerLoop, OnLateTick);
EXPECT_VIEW(Scripts::GameLoop::IPlayerLoop, OnFixedTick);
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

#undef EXPECT_VIEW

}  // namespace
