#pragma once
// The whole application from the lobby on, played as a player would: taps and drags through
// the harness at the positions of the layout, on the World of keno_world.h (scripted random
// numbers, recorded sounds, drawing and saves, a temporary save folder).
#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "ads/ad_overlay.h"
#include "core/layout.h"
#include "core/steps.h"
#include "game/crown.h"
#include "platform/headless/recording_canvas.h"
#include "screens/screens.h"
#include "tests/support/keno_world.h"

namespace testing_support {

namespace layout = core::layout;
using TextCall = platform::RecordingCanvas::Call;

struct GameFixture : KenoWorld {
    // The application start and the lobby's first frame (the ticker's first line).
    void openLobby() {
        screens::showLobby(world);
        harness.runFrame();
    }
    // From the lobby (opened first if need be) by the play button.
    void enterGameScreen() {
        if (screen() != "GameStart") openLobby();
        tap(layout::kPlay);
    }
    const std::string& screen() const { return world.scene.screenName(); }

    // Press at the centre of a box, release on the next frame.
    void tap(const layout::Rect& box) { harness.tap(box.centreX(), box.centreY()); }
    void press(const layout::Rect& box) { harness.press(box.centreX(), box.centreY()); }
    // Moves the held pointer to the centre of a box in `frames` even steps.
    void dragTo(const layout::Rect& box, int frames = 1) {
        harness.drag(box.centreX(), box.centreY(), frames);
    }
    void tapSpot(int k) { tap(layout::spot(k)); }
    void mark(std::initializer_list<int> spots) {
        for (int k : spots) tapSpot(k);
    }
    // One press of BetMax for 10, else that many presses of BetOne.
    void placeBet(int credits) {
        if (credits == 10) return tap(layout::kBetMax);
        for (int i = 0; i < credits; ++i) tap(layout::kBetOne);
    }
    void pressStart() { tap(layout::kStartRoll); }
    // The game screen with a bet of 10 on spots 1 to 10.
    void readyATenSpotGame() {
        enterGameScreen();
        placeBet(10);
        mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    }

    // Twenty distinct balls: the marked numbers in `hits` first, then unmarked fillers from
    // 80 down, then `last`.
    std::vector<int> balls(std::vector<int> hits, int last) const {
        std::set<int> used(hits.begin(), hits.end());
        used.insert(last);
        std::vector<int> out = hits;
        for (int k = core::kSpots; out.size() < core::kBalls - 1; --k)
            if (!used.count(k) && s_().spot(k) != core::SpotMarked) out.push_back(k);
        out.push_back(last);
        return out;
    }
    void script(const std::vector<int>& numbers) {
        for (int v : numbers) random.push(v);
    }
    bool runUntilFinished(int limit = 20000) {
        return harness.runUntil([&] { return s().ispicking == 0; }, limit);
    }
    // On a ten-spot ticket: a game whose last ball hits, then twelve free plays, the first with
    // five hits; true once the win curtain closes over the board.
    bool playIntoAPayingBonus() {
        script(balls({1, 2, 3, 4, 5}, 6));
        script(balls({1, 2, 3, 4, 5}, 80));
        pressStart();
        return harness.runUntil([&] { return s().bigbonus == 1; }, 20000);
    }
    // Ten-spot games without a hit until the cadence puts the ad overlay up; true once it is.
    bool loseGamesUntilTheAdOverlay() {
        for (int game = 0; game < 12 && !ads::overlayUp(world); ++game) {
            script(balls({}, 80));
            pressStart();
            if (!harness.runUntil([&] { return s().ispicking == 0 || ads::overlayUp(world); },
                                  5000))
                return false;
        }
        return ads::overlayUp(world);
    }
    // START with these balls, then wait until the game is finished.
    void playGame(const std::vector<int>& drawn) {
        script(drawn);
        pressStart();
        runUntilFinished();
    }

    int countSpots(core::SpotState state) const {
        int count = 0;
        for (int k = 1; k <= core::kSpots; ++k) count += s_().spot(k) == state;
        return count;
    }
    int clicks() const {
        const auto ids = sound.sounds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id(core::SoundId::MenuSelect)));
    }
    // The picture frame an object of the screen shows, by name (and number for a spot).
    int shownFrame(const std::string& name, int number = 0) const {
        for (const platform::Object* o : world.scene.objects())
            if (o->name() == name && o->number() == number) return o->shownFrame();
        return -1;
    }
    bool crownsOnBoard() const { return world.scene.exists<game::Crown>(); }

    // Texts drawn in the last frame.
    std::vector<TextCall> texts() const { return canvas.texts(); }
    const TextCall* text(const std::string& t) const { return canvas.findText(t); }

private:
    const core::GameState& s_() const { return world.s; }
};

// A second run of the application on the same save folder, as after a restart.
struct Restart {
    explicit Restart(const std::filesystem::path& folder)
        : files(folder, [](const std::string&) {}),
          ads([this] { return world.scene.frame(); }),
          world(sound, files, random, ads, device, core::Config{"b", "i", 1}) {
        screens::showLobby(world);
        world.scene.runFrame(nullptr);
    }
    platform::IniFileStore files;
    platform::ScriptedRandom random;
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    platform::SimulatedAds ads;
    core::World world;
};

}  // namespace testing_support
