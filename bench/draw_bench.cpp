/*
 * Times a twenty-ball draw through the scene's timers, with headless devices and no canvas. Each
 * iteration resets the board, creates a Drawer and schedules its first step. From then on the
 * drawer's timer hands control to game::drawStep, until the SettleGame step arrives and sets the
 * flag that ends the frame loop. The world and its random generator outlive the iterations, so
 * each draw continues the random sequence where the one before stopped.
 */
#include <benchmark/benchmark.h>

#include "core/steps.h"
#include "core/world.h"
#include "game/ball_draw.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_sound.h"
#include "platform/headless/recording_store.h"
#include "platform/simulated_ads.h"
#include "platform/xoshiro_random.h"

namespace {

// A StartRoll stand-in that only owns the draw step.
struct Drawer : platform::Object {
    explicit Drawer(core::World& w) : world(w) {}
    const char* name() const override { return "Drawer"; }
    void onTimer(int step) override {
        if (step == core::DrawNextBall)
            game::drawStep(world, *this, core::DrawNextBall, core::SettleGame,
                           game::ballPauseFrames(world.s.speedpick));
        else if (step == core::SettleGame)
            done = true;
    }
    core::World& world;
    bool done = false;
};

// A whole 20-ball draw at the fastest speed, every frame run.
void BM_TwentyBallDraw(benchmark::State& state) {
    platform::RecordingSound sound;
    platform::RecordingStore store;
    platform::XoshiroRandom random(1);
    platform::SimulatedAds ads([] { return 0; });
    platform::HeadlessDevice device;
    core::World world(sound, store, random, ads, device);
    world.s.music = 2;
    world.s.speedpick = 3;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // The world keeps the balls and spot states of the previous iteration, so both are cleared
        // before spots 1 to 10 are marked again.
        world.s.z = {};
        world.s.n = {};
        for (int k = 1; k <= 10; ++k) world.s.n[k] = core::SpotMarked;
        auto& drawer = world.scene.create<Drawer>(0, 0, world);
        drawer.schedule(core::DrawNextBall, game::ballPauseFrames(3));
        // Only a SettleGame step ends this loop; there is no limit on the frames.
        while (!drawer.done) {
            world.scene.runFrame(nullptr);
            ++frames;
        }
        drawer.destroy();
    }
    state.counters["frames_per_draw"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    // The inverted rate is seconds per frame: 200 frames in 0.001 s give 0.000005.
    state.counters["time_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwentyBallDraw);

}  // namespace
