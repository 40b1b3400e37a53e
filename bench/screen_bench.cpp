#include <benchmark/benchmark.h>

#include "platform/headless/null_services.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// The game screen at rest after a game (its markers on the board, the paytable blinking), one
// frame run and drawn to a canvas that keeps nothing, as the headless run draws; with
// `drawn` 0 the same frame is run without drawing, so the difference is the drawing's.
void BM_GameScreenFrame(benchmark::State& state) {
    GameFixture g;
    g.s().music = 2;
    g.files.setDurable(false);
    g.enterGameScreen();
    g.placeBet(1);
    g.mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    g.playGame(g.balls({1, 2, 3}, 80));
    platform::NullCanvas canvas;
    const bool drawn = state.range(0) != 0;
    for (auto _ : state) g.world.scene.runFrame(drawn ? &canvas : nullptr);
}
BENCHMARK(BM_GameScreenFrame)->Arg(1)->Arg(0);

}  // namespace
