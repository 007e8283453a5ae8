/*
 * Keeps a pool of tile holders, built once in Construct, and lays out as many as a stage needs on
 * each spawn. _allHolders owns the pool, while _holders points to the part in use, in index order.
 * Every frame until the stage is finished the holders follow the ball, either as a straight row
 * with a backdrop or as a snake along the wall. Collected tiles go into the first empty holder,
 * and finishing the stage hides the holders.
 */
#include "puzzle/holder/HolderService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Scripts::Holder {

using Engine::Vector3;

namespace {

// Holders of the snake settle at this fraction of the wall radius.
constexpr float kSnakeWallFraction = 0.9f;

// Spherical interpolation of two points seen as vectors from the origin: the direction turns by the
// fraction t of the angle between them, the length is interpolated linearly.
Vector3 SlerpVectors(const Vector3& from, const Vector3& to, float t) {
    // The snake's follow rate times a long frame can exceed 1: 30 per second over 0.05 s gives
    // 1.5, which would turn past the target.
    t = Engine::Mathf::Clamp01(t);
    const float lengthFrom = from.Magnitude();
    const float lengthTo = to.Magnitude();
    // A vector of almost no length has no direction to turn from, and dividing by its length would
    // blow up.
    if (lengthFrom < 1e-6f || lengthTo < 1e-6f)
        return Vector3::Lerp(from, to, t);
    const Vector3 a = from / lengthFrom;
    const Vector3 b = to / lengthTo;
    // Rounding can push the dot product slightly past 1, where acos gives NaN.
    const float cosAngle = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    const float length = lengthFrom + (lengthTo - lengthFrom) * t;
    // Below about 1.8 degrees the perpendicular part is too small to normalise accurately, and a
    // straight blend is as good as the arc.
    if (cosAngle > 0.9995f)
        return Vector3::Lerp(a, b, t).Normalized() * length;
    const float angle = std::acos(cosAngle);
    // The part of b perpendicular to a, which spans the plane of the turn together with a.
    Vector3 ortho = b - a * cosAngle;
    if (ortho.SqrMagnitude() < 1e-12f) {
        // Opposite directions: any axis across a will do; turn about the one nearest to z.
        ortho = Vector3::Cross(a, std::abs(a.z) < 0.9f ? Vector3::Forward() : Vector3::Right());
    }
    ortho = ortho.Normalized();
    const float turned = angle * t;
    return (a * std::cos(turned) + ortho * std::sin(turned)) * length;
}

}  // namespace

void HolderService::Construct(HolderConfig& config, Stages::IStagesService& stagesService,
                              Ball::IBallService& ballService,
                              Environment::IEnvironmentService& environmentService, Stages::StageList& stages,
                              GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _stagesService = &stagesService;
    _ballService = &ballService;
    _environmentService = &environmentService;
    _environmentPositions.clear();
    _parent = config.parentPrefab.Instantiate(config.position, Engine::Quaternion::Identity(), nullptr);
    _allHolders.clear();
    _holders.clear();
    int poolSize = 0;
    if (config.snake) {
        poolSize = std::max(0, config.snakeCount);
    } else {
        // The row's pool takes the largest count of all stages: with stages of 5, 7 and 6 holders
        // it is built for 7, and smaller stages leave the rest inactive.
        for (const Stages::StageConfig* stage : stages)
            if (stage)
                poolSize = std::max(poolSize, stage->holdersCount);
    }
    _allHolders.reserve(static_cast<std::size_t>(poolSize));
    _holders.reserve(static_cast<std::size_t>(poolSize));
    for (int i = 0; i < poolSize; ++i)
        InitializeHolder();
    _environmentPositions.reserve(360);
    for (int a = 0; a < 360; ++a) {
        const float radians = static_cast<float>(a) * Engine::Mathf::Deg2Rad;
        // Degree 0 points along +y and degree 90 along +x, so the index in the list is the degree
        // itself.
        const Vector3 d{std::sin(radians), std::cos(radians), 0.0f};
        _environmentPositions.emplace_back(environmentService.GetPositionOnEnvironment(d), d);
    }
    std::vector<Vector3> keys;
    keys.reserve(_environmentPositions.size());
    for (const auto& [key, direction] : _environmentPositions)
        keys.push_back(key);
    // The keys keep the order of _environmentPositions, so an index means the same degree in both.
    _wallPoints.Assign(std::move(keys));
    _connections.Add(stagesService.OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { SetupHolders(id, stage); });
    _connections.Add(stagesService.OnStageFinished(),
                     [this](int id, bool success) { HideHolders(id, success); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { HandlePosition(); });
}

void HolderService::InitializeHolder() {
    HolderView* view = _config->viewPrefab.Instantiate(nullptr);
    // A failed instantiation adds no entry, so the pool can end up smaller than planned;
    // SetupHolders therefore clamps to its real size.
    if (!view)
        return;
    const float s = _config->scale;
    view->transformCached->SetLocalScale({s, s, s});
    // The unique_ptr keeps each holder at a fixed address, which the raw pointers in _holders rely
    // on.
    _allHolders.push_back(std::make_unique<TileHolder>(view));
}

// With no holders in use the answer is false, the same as when all are full.
bool HolderService::IsHolderAvailable() const {
    for (const TileHolder* holder : _holders)
        if (holder->IsEmpty())
            return true;
    return false;
}

std::vector<TileHolder*> HolderService::GetEmptyHolders() const {
    std::vector<TileHolder*> empty;
    for (TileHolder* holder : _holders)
        if (holder->IsEmpty())
            empty.push_back(holder);
    return empty;
}

void HolderService::SetupHolders(int, const Stages::StageConfig& stage) {
    if (_parent) {
        Engine::Transform& backdrop = *_parent->transformCached;
        Vector3 scale = backdrop.localScale();
        scale.x = _config->xScaleMultiplier * static_cast<float>(stage.holdersCount);
        backdrop.SetLocalScale(scale);
        // The backdrop shows behind the row in every state of a stage, at the row's place.
        _parent->gameObjectCached->SetActive(true);
        if (!_config->snake)
            backdrop.SetPosition(RowCentre(_ballService->Ball().transformCached->position().z));
    }
    int count = _config->snake ? _config->snakeCount : stage.holdersCount;
    // The pool is sized for the catalogue; a stage from elsewhere must not index past it.
    count = std::clamp(count, 0, static_cast<int>(_allHolders.size()));
    // The null slots are filled by the loop below. The clamped count never exceeds the pool, so no
    // null remains for the methods that walk _holders unchecked.
    _holders.assign(static_cast<std::size_t>(count), nullptr);
    // Walks the whole pool, not just the used part: when 5 holders follow a stage of 7, indices 5
    // and 6 are switched off here.
    for (std::size_t i = 0; i < _allHolders.size(); ++i)
        SetupHolder(i, count);
}

void HolderService::SetupHolder(std::size_t index, int count) {
    TileHolder& holder = *_allHolders[index];
    const bool used = static_cast<int>(index) < count;
    holder.view->gameObjectCached->SetActive(used);
    if (!used)
        return;
    _holders[index] = &holder;
    // Only forgets the tile of the previous stage; the tile object is not destroyed here.
    holder.tile = nullptr;
    SetupHolderVisuals(static_cast<int>(index), holder);
    holder.view->transformCached->SetPosition(GetPosition(static_cast<int>(index)));
    holder.view->transformCached->SetRotation(_config->HolderRotation());
}

// Spaces the row by scale and centres it on the configured x. With scale 1, x 0 and 5 holders,
// index 0 gives 2 - 4 = -2, index 2 gives 0 and index 4 gives 2. The count comes from the current
// stage, so that stage must already be set when the spawn event arrives. For a snake this is just
// the starting place, until HandlePosition takes over.
Vector3 HolderService::GetPosition(int index) const {
    const float n = static_cast<float>(_stagesService->CurrentStage().holdersCount);
    const float s = _config->scale;
    const float i = static_cast<float>(index);
    const float x = s * (n * 0.5f - 0.5f) - s * (n - i - 1.0f) + _config->position.x;
    const float z = _ballService->Ball().transformCached->position().z + _config->position.z;
    return {x, _config->position.y, z};
}

void HolderService::SetupHolderVisuals(int index, TileHolder& holder) {
    PartView* part = holder.view ? holder.view->partCached : nullptr;
    if (!part)
        return;
    const bool snake = _config->snake;
    // Only the ends of a row get the closing pieces, and a row of one holder gets both sets. A
    // snake has no ends and shows none of these pieces.
    const bool isLast = index + 1 == _stagesService->CurrentStage().holdersCount && !snake;
    const bool isFirst = index == 0 && !snake;
    auto set = [](Engine::GameObject* piece, bool on) {
        if (piece)
            piece->SetActive(on);
    };
    set(part->right, false);
    set(part->left, false);
    set(part->background, !snake);
    set(part->top, !snake);
    set(part->bottom, !snake);
    set(part->rightPortal, isLast);
    set(part->topRight, isLast);
    set(part->bottomRight, isLast);
    set(part->leftPortal, isFirst);
    set(part->topLeft, isFirst);
    set(part->bottomLeft, isFirst);
}

void HolderService::HandlePosition() {
    if (_stagesService->IsFinished())
        return;
    // The ball's separate snake anchor is preferred when it has one, for the row as well as for
    // the snake.
    const Engine::Transform* anchor = _ballService->Ball().snakeTransform;
    if (!anchor)
        anchor = _ballService->Ball().transformCached;
    const Vector3 s = anchor->position();
    const float deltaTime = Engine::Time::deltaTime();
    for (std::size_t i = 0; i < _holders.size(); ++i) {
        if (_config->snake) {
            MoveSnakeHolder(i, s, deltaTime);
        } else {
            Engine::Transform& t = *_holders[i]->view->transformCached;
            Vector3 p = t.position();
            // Only z follows the ball; x and y stay as laid out on spawn, so the row does not
            // swing sideways with it.
            p.z = s.z + _config->position.z;
            t.SetPosition(p);
        }
    }
    // The backdrop travels with the row, so the two stay lined up while the ball rolls.
    if (!_config->snake && _parent)
        _parent->transformCached->SetPosition(RowCentre(s.z));
}

Vector3 HolderService::RowCentre(float anchorZ) const {
    return {_config->position.x, _config->position.y, anchorZ + _config->position.z};
}

void HolderService::MoveSnakeHolder(std::size_t index, const Vector3& anchor, float deltaTime) {
    Engine::Transform& t = *_holders[index]->view->transformCached;
    const Vector3 current = t.position();
    // Later holders follow more slowly, down to the minimum rate. With rates 30 and 10 and a frame
    // of 0.02 s, the first moves by 0.6, the second by 0.3, and the third and all after it by 0.2.
    const float follow = std::max(deltaTime * _config->maxSnakeSpeed / static_cast<float>(index + 1),
                                  deltaTime * _config->minSnakeSpeed);
    const Vector3 l = SlerpVectors(current, anchor, follow);
    // The first holder is two steps from the anchor: with zDistance 3 the offsets are 6, 9, 12 and
    // so on. This z is set directly, without easing.
    const float zTarget = anchor.z + static_cast<float>(index + 2) * _config->zDistance;
    // Nearest in the xy plane, the later degree on ties, found without testing all 360 points.
    const Vector3 wall = _wallPoints.Points()[_wallPoints.Nearest(l.x, l.y)];
    const float f = Engine::Mathf::Clamp01(deltaTime * _config->smoothingSpeed);
    // Eases toward a point pulled in from the wall toward the origin; only x and y of the result
    // are used.
    const Vector3 p = current + (wall * kSnakeWallFraction - current) * f;
    t.SetPosition({p.x, p.y, zTarget});
}

// Takes the first empty holder in index order. With none free the tile is left as it is and the
// caller is not told, so ask IsHolderAvailable first.
void HolderService::FillEmptyHolder(Tile::TileView& tile) {
    for (TileHolder* holder : _holders) {
        if (!holder->IsEmpty())
            continue;
        tile.transformCached->SetParent(holder->view->transformCached, true);
        // Marks the holder as taken, so the next tile goes to a later one.
        holder->tile = &tile;
        tile.MoveToHolder(1.0f);
        return;
    }
}

// Leaves the tile references in place; they are cleared when SetupHolder next uses the holder.
void HolderService::HideHolders(int, bool) {
    for (TileHolder* holder : _holders)
        holder->view->gameObjectCached->SetActive(false);
    // Without its holders the backdrop would float on its own over the result screen.
    if (_parent)
        _parent->gameObjectCached->SetActive(false);
}

}  // namespace Scripts::Holder
