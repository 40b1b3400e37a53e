#include <benchmark/benchmark.h>

#include "app/lib/mirror_json.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// The page's mirror read again after a frame: the game screen after a ten-spot game, on the
// upright phone's arrangement, the whole description and its JSON each time.
void BM_MirrorRefresh(benchmark::State& state) {
    GameFixture g;
    g.files.setDurable(false);
    g.enterGameScreen();
    g.placeBet(1);
    g.mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    g.playGame(g.balls({1, 2, 3}, 80));
    app::ScreenFit fit;
    fit.arrangement = arrange::Arrangement::forArea(390, 844);
    for (auto _ : state) {
        app::Mirror mirror;
        benchmark::DoNotOptimize(mirror.refresh(g.world, fit));
    }
}
BENCHMARK(BM_MirrorRefresh);

}  // namespace
