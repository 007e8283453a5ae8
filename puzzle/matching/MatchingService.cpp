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
    FindMatches();
    return MatchMap(_found.begin(), _found.begin() + static_cast<std::ptrdiff_t>(_foundCount));
}

bool MatchingService::HasMatches() const {
    FindMatches();
    return _foundCount > 0;
}

void MatchingService::FindMatches() const {
    // Into kept storage: entries past _foundCount keep their lists for the next pass, so a pass in
    // play allocates nothing once as many groups have been found at once before.
    _foundCount = 0;
    const bool snake = _holderService->IsSnake();
    _keyed.clear();
    for (TileHolder* h : _holderService->Holders()) {
        const Engine::Vector3 p = h->view->transformCached->position();
        _keyed.emplace_back(snake ? p.z : p.x, h);
    }
    // Where the holders stand decides who is next to whom, not their indices: by place, largest
    // first, equal places in index order. A stable insertion sort: the holders are at most a
    // hundred, and it needs no buffer (std::stable_sort allocates one on every pass).
    for (std::size_t i = 1; i < _keyed.size(); ++i) {
        const auto item = _keyed[i];
        std::size_t j = i;
        for (; j > 0 && item.first > _keyed[j - 1].first; --j)
            _keyed[j] = _keyed[j - 1];
        _keyed[j] = item;
    }
    _ordered.clear();
    for (const auto& [place, h] : _keyed)
        _ordered.push_back(h);
    const std::size_t count = static_cast<std::size_t>(std::max(1, _config->collectingCount));
    const std::string* lastId = nullptr;
    std::size_t run = 0;
    for (std::size_t p = 0; p < _ordered.size(); ++p) {
        const TileHolder* h = _ordered[p];
        if (h->IsEmpty()) {
            lastId = nullptr;
            run = 0;
            continue;
        }
        const std::string& id = h->Tile()->GetId();
        if (!lastId || id != *lastId) {
            lastId = &id;
            run = 1;
            continue;
        }
        ++run;
        if (run < count)
            continue;
        const auto end = _found.begin() + static_cast<std::ptrdiff_t>(_foundCount);
        auto it = std::find_if(_found.begin(), end, [&id](const auto& entry) { return entry.first == id; });
        if (it == end) {
            if (_foundCount == _found.size())
                _found.emplace_back();
            it = _found.begin() + static_cast<std::ptrdiff_t>(_foundCount++);
            it->first = id;
            it->second.clear();
        }
        for (std::size_t q = p + 1 - run; q <= p; ++q)
            it->second.push_back(_ordered[q]);
    }
}

void MatchingService::CollectHolders() {
    FindMatches();
    _isCalled = false;
    const std::size_t count = static_cast<std::size_t>(std::max(0, _config->collectingCount));
    const std::vector<TileHolder*>& holders = _holderService->Holders();
    std::vector<int>& indices = _indices;
    const std::size_t found = _foundCount;
    for (std::size_t m = 0; m < found; ++m) {
        const auto& [id, list] = _found[m];
        if (_hapticFeedbackService)
            _hapticFeedbackService->TriggerHaptics(Engine::HapticPattern::Success, true);
        indices.clear();
        for (std::size_t index = 0; index < count && index < list.size(); ++index) {
            TileHolder* h = list[index];
            if (h->IsEmpty())
                continue;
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
    if (found > 0)
        _onCollected.Raise();
}

MatchingEffectView* MatchingService::ShowEffect(Tile::TileView& tile) {
    Engine::World* world = Engine::World::Current();
    if (!world || !_config->effectPrefab)
        return nullptr;
    const double now = world->time().time;
    const Engine::Vector3 at = tile.transformCached->position();
    const Engine::Quaternion tilt = Engine::Quaternion::Euler(kEffectTilt, 0.0f, 0.0f);
    // An effect whose time is over is shown again: making one from its template on every clear
    // built a dozen objects and components in play.
    std::erase_if(_effects, [](const PooledEffect& e) { return !e.view; });
    MatchingEffectView* effect = nullptr;
    for (PooledEffect& pooled : _effects)
        if (now >= pooled.freeAt) {
            effect = pooled.view.Get();
            pooled.freeAt = now + _config->destroyWait;
            effect->transformCached->SetParent(tile.transformCached, false);
            effect->transformCached->SetPosition(at);
            effect->transformCached->SetRotation(tilt);
            effect->gameObjectCached->SetActive(true);
            effect->TakeColourOf(tile);
            if (effect->particleCached)
                effect->particleCached->Clear(true);
            break;
        }
    if (!effect) {
        effect = _config->effectPrefab.Instantiate(at, tilt, tile.transformCached);
        if (!effect)
            return nullptr;
        _effects.push_back({Engine::Handle<MatchingEffectView>(effect), now + _config->destroyWait});
    }
    if (effect->particleCached)
        effect->particleCached->Play(true);
    return effect;
}

void MatchingService::PutAway(Engine::Handle<MatchingEffectView>& effect) {
    // Off the tile before the next spawn destroys the tiles, hidden as a destroyed one would be.
    if (MatchingEffectView* e = effect.Get()) {
        e->transformCached->SetParent(_view ? _view->transformCached : nullptr, false);
        e->gameObjectCached->SetActive(false);
        for (PooledEffect& pooled : _effects)
            if (pooled.view == e)
                pooled.freeAt = 0.0;
    }
    effect = nullptr;
}

Engine::Routine MatchingService::ClearTile(Engine::Handle<Tile::TileView> tile, float x) {
    const float duration = _config->duration;
    Engine::Handle<MatchingEffectView> effect;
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
        if (x == 0.0f)
            effect = Engine::Handle<MatchingEffectView>(ShowEffect(*t));
    }
    // The effect ends after its wait, or with the tile (its parent) when that hides first.
    const float effectLife = _config->destroyWait;
    if (effect && effectLife < duration) {
        co_await Engine::WaitSeconds{effectLife};
        PutAway(effect);
        co_await Engine::WaitSeconds{duration - effectLife};
    } else {
        co_await Engine::WaitSeconds{duration};
    }
    if (Tile::TileView* t = tile.Get())
        t->gameObjectCached->SetActive(false);
    PutAway(effect);
    if (!_isCalled) {
        _isCalled = true;
        _onFinished.Raise();
    }
}

}  // namespace Scripts::Matching
