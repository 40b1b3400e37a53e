#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "game/crown.h"
#include "game/start_roll.h"
#include "tests/support/game_table.h"

namespace {

using testing_support::GameTable;

// A whole game that starts the free-play bonus, from START to the end of the twelve free
// plays and their curtain: every frame run, nothing drawn.
void BM_GameWithBonus(benchmark::State& state) {
    std::int64_t frames = 0;
    std::int64_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<GameTable>(std::initializer_list<int>{1, 2, 3}, 1);
        GameTable& t = *table;
        t.s().music = 2;
        t.files.setDurable(false);  // the logic, not the disk
        t.script(t.draw({1}, 3));
        for (int play = 0; play < core::kFreePlays; ++play) t.script(t.draw({1, 2}, 80));
        t.harness.setBeforeFrame({});
        state.ResumeTiming();
        t.pressStart();
        const std::uint64_t from = t.harness.frame();
        while (t.s().ispicking == 1) t.world.scene.runFrame(nullptr);
        frames += static_cast<std::int64_t>(t.harness.frame() - from);
        ++games;
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_game"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(games));
    state.counters["time_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameWithBonus)->Unit(benchmark::kMillisecond);

}  // namespace
