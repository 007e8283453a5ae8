/*
 * Clears runs of equal neighbouring tiles some time after a tile is collected. The collected event
 * starts a countdown, the update tick runs it down, and at zero CollectHolders asks GetMatches for
 * the groups, frees their holders at once and starts a ClearTile routine for each tile. Those
 * routines share _isCalled, through which the first to end raises the finished event and the
 * others stay silent.
 */
#include "puzzle/matching/MatchingService.h"

#include "platform/haptics/HapticPattern.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace Scripts::Matching {

using Holder::TileHolder;

namespace {
// Vibrations and elasticity of the punch of a cleared tile.
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
// Degrees about x of the effect spawned on a group's middle tile.
constexpr float kEffectTilt = 80.0f;
}  // namespace

void MatchingService::Construct(MatchingConfig& config, Collecting::ICollectingService& collectingService,
                                Holder::IHolderService& holderService, Tile::ITileService& tileService,
                                HapticFeedback::IHapticFeedbackService& hapticFeedbackService,
                                GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _hapticFeedbackService = &hapticFeedbackService;
    _holderService = &holderService;
    _tileService = &tileService;
    // This object exists to run the ClearTile routines, which is why CollectHolders tests for it
    // before starting one.
    if (Engine::World* world = Engine::World::Current())
        _view = world->CreateObject("View")->AddComponent<Collecting::CollectingView>();
    _connections.Add(collectingService.OnCollected(),
                     [this](Tile::TileView& tile) { WaitToCollectHolders(tile); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { HandleTimer(); });
}

// Each collected tile restarts the countdown, so quick successors share one pass. With a duration
// of 0.5 seconds, tiles collected at 0 and 0.3 lead to a single pass at about 0.8.
void MatchingService::WaitToCollectHolders(Tile::TileView&) {
    _collectingTimer = _tileService->Duration();
    _isWaitingToCollect = true;
}

void MatchingService::HandleTimer() {
    if (!_isWaitingToCollect)
        return;
    _collectingTimer -= Engine::Time::deltaTime();
    if (_collectingTimer > 0.0f)
        return;
    // Dropped before the pass, so that a tile collected by one of its event handlers can start a
    // new countdown without having it cancelled here.
    _isWaitingToCollect = false;
    CollectHolders();
}

MatchMap MatchingService::GetMatches() const {
    MatchMap result;
    // The sort works on a copy because the service's own list stays in index order, which
    // CollectHolders uses to report indices.
    std::vector<TileHolder*> ordered(_holderService->Holders().begin(), _holderService->Holders().end());
    const bool snake = _holderService->IsSnake();
    auto key = [snake](const TileHolder* h) {
        const Engine::Vector3 p = h->view->transformCached->position();
        return snake ? p.z : p.x;
    };
    // Where the holders stand decides who is next to whom, not their indices.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&key](const TileHolder* a, const TileHolder* b) { return key(a) > key(b); });
    const std::size_t count = static_cast<std::size_t>(std::max(1, _config->collectingCount));
    std::string lastId;
    std::size_t run = 0;
    for (std::size_t p = 0; p < ordered.size(); ++p) {
        const TileHolder* h = ordered[p];
        // A gap ends the run: A, A, empty, A is not a group of three.
        if (h->IsEmpty()) {
            lastId.clear();
            run = 0;
            continue;
        }
        const std::string& id = h->Tile()->GetId();
        if (id != lastId) {
            lastId = id;
            run = 1;
            continue;
        }
        ++run;
        if (run < count)
            continue;
        auto it = std::find_if(result.begin(), result.end(),
                               [&id](const auto& entry) { return entry.first == id; });
        if (it == result.end()) {
            result.emplace_back(id, std::vector<TileHolder*>{});
            it = std::prev(result.end());
        }
        // The whole run is appended again for each tile past the group size. With a size of 3, a
        // run of four adds positions 0 to 2 and then 0 to 3, seven entries in all, of which
        // CollectHolders reads the first three. A later run of the same id is appended behind
        // them.
        for (std::size_t q = p + 1 - run; q <= p; ++q)
            it->second.push_back(ordered[q]);
    }
    return result;
}

void MatchingService::CollectHolders() {
    const MatchMap matches = GetMatches();
    _isCalled = false;
    // Clamped before the cast, since a negative value would become a huge unsigned one.
    const std::size_t count = static_cast<std::size_t>(std::max(0, _config->collectingCount));
    const std::vector<TileHolder*>& holders = _holderService->Holders();
    std::vector<int> indices;
    for (const auto& [id, list] : matches) {
        if (_hapticFeedbackService)
            _hapticFeedbackService->TriggerHaptics(Engine::HapticPattern::Success, true);
        indices.clear();
        for (std::size_t index = 0; index < count && index < list.size(); ++index) {
            TileHolder* h = list[index];
            if (h->IsEmpty())
                continue;
            // The local x the tile slides to: entries 0, 1 and 2 get -1, 0 and 1, and any later
            // entry gets 0. ClearTile also takes 0 as the sign to spawn the effect.
            const float x = index == 0 ? -1.0f : (index == 2 ? 1.0f : 0.0f);
            const auto at = std::find(holders.begin(), holders.end(), h);
            indices.push_back(static_cast<int>(at - holders.begin()));
            Engine::Handle<Tile::TileView> tile = h->tile;
            // The holder is free from now on, while its old tile still plays its clearing.
            h->tile = nullptr;
            if (_view)
                _view->StartRoutine(ClearTile(tile, x));
        }
        _onGroupCleared.Raise(id, indices);
    }
    // Raised once the groups are freed, without waiting for the routines to end.
    if (!matches.empty())
        _onCollected.Raise();
}

// The handle is passed by value and looked up again after each wait, because the routine outlives
// the caller's loop and the tile may be destroyed meanwhile. With a duration of 0.25, a tile in a
// row is hidden after about 0.375 seconds, and one in snake mode, which skips the slide, after
// 0.25.
Engine::Routine MatchingService::ClearTile(Engine::Handle<Tile::TileView> tile, float x) {
    const float duration = _config->duration;
    if (Tile::TileView* t = tile.Get()) {
        Engine::Tweens::Kill(t->transformCached, false);
        if (!_holderService->IsSnake()) {
            Engine::Tweens::DOLocalMoveX(*t->transformCached, x, duration);
            co_await Engine::WaitSeconds{duration * 0.5f};
        }
    }
    if (Tile::TileView* t = tile.Get()) {
        const float punch = _config->punchScale;
        Engine::Tweens::DOPunchScale(*t->transformCached, {punch, punch, punch}, duration * 0.5f,
                                     kPunchVibrato, kPunchElasticity);
        // The exact comparison works because x arrives as one of the literals -1, 0 and 1.
        if (x == 0.0f && _config->effectPrefab) {
            MatchingEffectView* effect = _config->effectPrefab.Instantiate(
                t->transformCached->position(), Engine::Quaternion::Euler(kEffectTilt, 0.0f, 0.0f),
                t->transformCached);
            if (effect) {
                if (effect->particleCached)
                    effect->particleCached->Play(true);
                if (Engine::World* world = Engine::World::Current())
                    world->Destroy(effect->gameObjectCached, _config->destroyWait);
            }
        }
    }
    co_await Engine::WaitSeconds{duration};
    if (Tile::TileView* t = tile.Get())
        t->gameObjectCached->SetActive(false);
    // Kept outside the tile check, so the pass is reported as finished even when this tile has
    // been destroyed.
    if (!_isCalled) {
        _isCalled = true;
        _onFinished.Raise();
    }
}

}  // namespace Scripts::Matching
