#pragma once
// A game played headless through the application as the window plays it: each shown frame
// runs turbo's hidden frames (drawn nowhere) and then the shown one. Every frame's record is
// kept as a hash, and every event the test sends is kept with its frame, so a run can be
// played again from a journal.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "ads/ad_overlay.h"
#include "app/lib/game_app.h"
#include "core/added_places.h"
#include "core/game_state.h"
#include "core/layout.h"
#include "extras/additions.h"
#include "extras/autoplay.h"
#include "extras/autoplay_panel.h"
#include "extras/turbo.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "platform/headless/recording_sound.h"
#include "screens/panels.h"
#include "tests/support/frame_hash.h"
#include "tests/support/keno_world.h"

namespace testing_support {

// What the golden replays compare of a frame, without the frame the scene may idle until: a
// pending timer of autoplay and a journal's coming press hold the scene awake alike.
inline std::uint64_t recordHash(const core::World& world) {
    return frameHash(world, HashedObjects::OfTheRules);
}

struct PlayedGame {
    explicit PlayedGame(std::uint64_t seed) : game(options(seed), sound, device) { game.start(); }
    app::GameAppOptions options(std::uint64_t seed) {
        app::GameAppOptions o;
        o.dataFolder = folder.path();
        o.seed = seed;
        o.durableSaves = false;
        return o;
    }

    core::World& world() { return game.world(); }
    core::GameState& s() { return game.world().s; }
    extras::Settings& settings() { return game.world().additions->settings; }
    extras::FxAutoplay* autoplay() { return extras::autoplayOf(game.world()); }
    bool running() { return autoplay() && autoplay()->running(); }
    std::uint64_t frame() { return game.world().scene.frame(); }

    // One frame of the game; `shown` draws it.
    void runFrame() {
        game.runFrame(&canvas);
        const std::uint64_t f = frame();
        if (hashes.size() <= f) hashes.resize(f + 1);
        hashes[f] = recordHash(world());
        // START takes the wager into the session's; the free plays take none.
        if (s().sessionwagered != wagered) starts.push_back(f);
        wagered = s().sessionwagered;
        if (afterFrame) afterFrame();
    }
    // One frame of the screen at the settings' turbo: the hidden frames, then the shown one.
    void showFrame() {
        for (int hidden = 0; extras::hideAnother(world(), hidden); ++hidden) runFrame();
        runFrame();
        ++shown;
    }
    void showFrames(int n) {
        for (int i = 0; i < n; ++i) showFrame();
    }
    // Shows frames until `done`, at most `limit`; false if it never came.
    template <class F>
    bool showUntil(F&& done, int limit = 200000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            showFrame();
        }
        return done();
    }

    // Events for the next frame, kept with it (`own`: the run's own, left out of a journal
    // of the same games by hand).
    void send(platform::InputEvent e, bool own = false) {
        e.frame = frame() + 1;
        world().scene.queue(e);
        (own ? ownEvents : events).push_back(e);
    }
    // A quick tap: pressed and let go within one frame.
    void tap(double x, double y, bool own = false) {
        send({platform::InputEvent::Kind::Press, x, y}, own);
        send({platform::InputEvent::Kind::Release, x, y}, own);
        showFrame();
    }
    void tap(const core::layout::Rect& box, bool own = false) {
        tap(box.centreX(), box.centreY(), own);
    }
    void key(platform::Key k, bool own = false) {
        send({platform::InputEvent::Kind::Key, 0, 0, 0, k}, own);
        showFrame();
    }
    void back() {
        send({platform::InputEvent::Kind::Back, 0, 0});
        showFrame();
    }

    // The game screen with the top bet on spots 1 to `spots`.
    void readyTicket(int spots) {
        tap(core::layout::kPlay);
        showFrames(5);
        tap(core::layout::kBetMax);
        for (int k = 1; k <= spots; ++k) tap(core::layout::spot(k));
        showFrames(2);
    }

    // Opens AUTO, chooses `games` and starts the run, every press the run's own.
    void startRun(int games) {
        tap(core::added::kAuto, true);
        auto* panel = dynamic_cast<extras::AutoplayPanel*>(screens::openPanel(world()));
        if (!panel) return;
        std::size_t index = 0;
        while (index + 1 < extras::kAutoplayGames.size() && extras::kAutoplayGames[index] != games)
            ++index;
        tap(panel->choiceBox(extras::AutoplayPanel::Row::Games, static_cast<int>(index)), true);
        tap(panel->startBox(), true);
    }
    // Plays as a player who waits: closes the ad's overlay and its interstitial when they come.
    void closeWhatCovers() {
        if (world().scene.exists<ads::AdContinue>()) tap(core::layout::kAdContinue);
        if (game.ads().interstitialShowing()) tap(480, 320);
    }

    TempFolder folder;
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    app::GameApp game;
    platform::NullCanvas canvas;
    std::vector<std::uint64_t> hashes;  // by frame
    std::vector<std::uint64_t> starts;  // the frames START ran in
    std::vector<platform::InputEvent> events;
    std::vector<platform::InputEvent> ownEvents;
    double wagered = 0;
    int shown = 0;
    std::function<void()> afterFrame;
};

}  // namespace testing_support
