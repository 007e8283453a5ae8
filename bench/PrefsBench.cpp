#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"

namespace {

using namespace Engine;

// Settings read by many windows every frame, as the HUD switch is: from memory, with no allocation.
void BM_PrefsGetIntFromMemory(benchmark::State& state) {
    SqlitePrefsStore store(":memory:");
    for (int i = 0; i < 40; ++i)
        store.SetInt("Setting" + std::to_string(i), i);
    store.SetInt("HUD_Hidden", 1);
    PlayerPrefs::SetStore(&store);
    const std::int64_t before = AllocationCount();
    int sum = 0;
    for (auto _ : state) {
        sum += PlayerPrefs::GetInt("HUD_Hidden", 0);
        benchmark::DoNotOptimize(PlayerPrefs::HasKey("Gold_Amount"));
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
    PlayerPrefs::SetStore(nullptr);
}
BENCHMARK(BM_PrefsGetIntFromMemory);

}  // namespace
