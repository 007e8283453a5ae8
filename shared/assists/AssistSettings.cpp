/*
 * Keeps the assist values in one process-wide cache in front of PlayerPrefs. Get fills the whole
 * cache on first use and again whenever the active store has changed. Set checks a value against
 * Choices, then updates the cache, the store and, for two of the assists, engine-wide text or
 * particle state before it raises Changed. Next only returns a value, so a caller has to pass it
 * to Set for it to take effect.
 */
#include "shared/assists/AssistSettings.h"

#include <algorithm>
#include <array>

#include "platform/graphics/ParticleSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace Scripts::Assists {

namespace {
// Must equal the number of Assist values: it sizes the cache, and the load loop casts 0 to
// kAssists - 1 back to Assist. A new assist needs this raised, or IndexOf gives an index past the
// array.
constexpr int kAssists = 5;

struct Cache {
    const Engine::IPrefsStore* store = nullptr;
    // Kept apart from store because the current store may itself be null: the pointers would then
    // match before anything had been read.
    bool loaded = false;
    std::array<int, kAssists> values{};
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::size_t IndexOf(Assist assist) {
    return static_cast<std::size_t>(assist);
}

// Half the particles, at half the speed.
void ApplySoftness(bool reduced) {
    Engine::ParticleSystem::SetSoftness(reduced ? 0.5f : 1.0f);
}

void ApplyTextScale(bool larger) {
    Engine::Text::SetSizeScale(larger ? AssistSettings::kLargerTextScale : 1.0f);
}
}  // namespace

const std::vector<int>& AssistSettings::Choices(Assist assist) {
    static const std::vector<int> speed{100, 85, 70};
    static const std::vector<int> range{100, 75, 50};
    static const std::vector<int> onOff{0, 1};
    switch (assist) {
        case Assist::BallSpeed:
            return speed;
        case Assist::SteeringRange:
            return range;
        default:
            return onOff;
    }
}

const char* AssistSettings::Key(Assist assist) {
    switch (assist) {
        case Assist::BallSpeed:
            return AssistsPrefsStrings::BALL_SPEED;
        case Assist::SteeringRange:
            return AssistsPrefsStrings::STEERING_RANGE;
        case Assist::ReduceMotion:
            return AssistsPrefsStrings::REDUCE_MOTION;
        case Assist::LargerText:
            return AssistsPrefsStrings::LARGER_TEXT;
        case Assist::ColourBlindPalette:
            return AssistsPrefsStrings::COLOUR_BLIND_PALETTE;
    }
    return "";
}

bool AssistSettings::IsSwitch(Assist assist) {
    return assist == Assist::ReduceMotion || assist == Assist::LargerText ||
           assist == Assist::ColourBlindPalette;
}

bool AssistSettings::FromName(std::string_view name, Assist& out) {
    static constexpr std::pair<std::string_view, Assist> kNames[] = {
        {"BallSpeed", Assist::BallSpeed},
        {"SteeringRange", Assist::SteeringRange},
        {"ReduceMotion", Assist::ReduceMotion},
        {"LargerText", Assist::LargerText},
        {"ColourBlindPalette", Assist::ColourBlindPalette}};
    for (const auto& [n, a] : kNames)
        if (n == name) {
            out = a;
            return true;
        }
    return false;
}

int AssistSettings::Get(Assist assist) {
    Cache& cache = TheCache();
    // Another store (a new run, a test) has other values: read them afresh.
    if (!cache.loaded || cache.store != Engine::PlayerPrefs::store()) {
        cache.store = Engine::PlayerPrefs::store();
        cache.loaded = true;
        for (int i = 0; i < kAssists; ++i) {
            const auto a = static_cast<Assist>(i);
            const std::vector<int>& choices = Choices(a);
            // A missing key reads as the first choice, and the check below turns a stored value
            // outside the list into it too: BallSpeed stored as 90 is not in {100, 85, 70} and
            // reads as 100.
            const int stored = Engine::PlayerPrefs::GetInt(Key(a), choices.front());
            cache.values[static_cast<std::size_t>(i)] =
                std::find(choices.begin(), choices.end(), stored) != choices.end() ? stored : choices.front();
        }
        // These two effects live in engine-wide state, so values from another store have to be
        // pushed again here.
        ApplyTextScale(cache.values[IndexOf(Assist::LargerText)] != 0);
        ApplySoftness(cache.values[IndexOf(Assist::ReduceMotion)] != 0);
    }
    return cache.values[IndexOf(assist)];
}

void AssistSettings::Set(Assist assist, int value) {
    const std::vector<int>& choices = Choices(assist);
    // A value outside the choices is dropped, with nothing stored or raised; setting the current
    // value again still does both.
    if (std::find(choices.begin(), choices.end(), value) == choices.end())
        return;
    Get(assist);  // loads the cache for the current store
    TheCache().values[IndexOf(assist)] = value;
    Engine::PlayerPrefs::SetInt(Key(assist), value);
    if (assist == Assist::LargerText)
        ApplyTextScale(value != 0);
    if (assist == Assist::ReduceMotion)
        ApplySoftness(value != 0);
    // Raised last, so a handler that calls Get already sees the new value.
    Changed().Raise(assist);
}

int AssistSettings::Next(Assist assist) {
    const std::vector<int>& choices = Choices(assist);
    const auto at = std::find(choices.begin(), choices.end(), Get(assist));
    // Steps on by one or wraps: BallSpeed 85 gives 70, and 70, the last, gives 100.
    const auto next = at == choices.end() || at + 1 == choices.end() ? choices.begin() : at + 1;
    return *next;
}

Engine::Event<Assist>& AssistSettings::Changed() {
    static Engine::Event<Assist> changed;
    return changed;
}

}  // namespace Scripts::Assists
