// A control shown enabled takes a press, one shown disabled refuses it: for every control of a
// table of screens, a tap at the middle of its box is compared with the same frames untouched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_overlay.h"
#include "app/lib/mirror_json.h"
#include "app/lib/state_dump.h"
#include "tests/access/access_game.h"

namespace {

using access_testing::AccessGame;

// All a press can change: the record and the scene's objects, what the screen shows (the
// settings' values, a panel) and whether the program was asked to quit.
std::string everything(AccessGame& g) {
    return app::dumpState(g.world()) + app::mirrorContent(g.world(), {}) +
           (g.device.quitRequested() ? "quit" : "");
}

void betAndPick(AccessGame& g) {
    g.toGameScreen();
    g.tap(core::layout::kBetOne);
    g.quickPick();
}

void openPanel(AccessGame& g, screens::PanelKind kind) {
    screens::togglePanel(g.world(), kind);
    g.harness.runFrame();
}

struct State {
    const char* name;
    std::function<void(AccessGame&)> build;
};

const State kStates[] = {
    {"Lobby", [](AccessGame&) {}},
    {"NoBet", [](AccessGame& g) { g.toGameScreen(); }},
    {"Picked", betAndPick},
    {"Drawing",
     [](AccessGame& g) {
         betAndPick(g);
         g.tap(core::layout::kStartRoll);
         g.harness.runUntil([&] { return g.s().z[4] != 0; });
     }},
    {"AfterAGame",
     [](AccessGame& g) {
         betAndPick(g);
         g.playOneGame();
     }},
    {"HelpOverTheLobby", [](AccessGame& g) { openPanel(g, screens::PanelKind::Help); }},
    {"SettingsOverTheLobby", [](AccessGame& g) { openPanel(g, screens::PanelKind::Settings); }},
    {"RecallAfterAGame",
     [](AccessGame& g) {
         betAndPick(g);
         g.playOneGame();
         openPanel(g, screens::PanelKind::Recall);
     }},
    {"StatsOverTheGame",
     [](AccessGame& g) {
         g.toGameScreen();
         openPanel(g, screens::PanelKind::Stats);
     }},
    {"AdOverlayAfterAGame",
     [](AccessGame& g) {
         betAndPick(g);
         g.playOneGame();
         g.world().scene.create<ads::AdTransparent>(0, 0, g.world());
         const auto& box = core::layout::kAdContinue;
         g.world().scene.create<ads::AdContinue>(box.x, box.y, g.world());
         g.harness.runFrame();
     }},
    {"Interstitial",
     [](AccessGame& g) {
         g.toGameScreen();
         g.game.ads().loadInterstitial();
         g.harness.runFrames(platform::SimulatedAds::kReadyAfterFrames + 1);
         g.game.ads().showInterstitial();
         ASSERT_TRUE(g.game.ads().interstitialShowing());
     }},
    {"Autoplay",
     [](AccessGame& g) {
         betAndPick(g);
         openPanel(g, screens::PanelKind::Autoplay);
     }},
};

class EnabledMeansTaken : public ::testing::TestWithParam<State> {};

TEST_P(EnabledMeansTaken, ForEveryControlOfTheScreen) {
    const State& state = GetParam();
    std::vector<std::string> ids;
    {
        AccessGame g;
        state.build(g);
        const accessibility::ScreenDescription d = g.describe();
        for (const auto& c : d.controls) ids.push_back(c.id);
        if (d.panel)
            for (const auto& c : d.panel->controls) ids.push_back(c.id);
        // A free spot and a marked one.
        for (const auto& spot : d.spots) {
            if (spot.state == accessibility::SpotLook::Free) {
                ids.push_back("spot-" + std::to_string(spot.number));
                break;
            }
        }
        for (const auto& spot : d.spots) {
            if (spot.state == accessibility::SpotLook::Marked) {
                ids.push_back("spot-" + std::to_string(spot.number));
                break;
            }
        }
    }
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        AccessGame untouched;
        state.build(untouched);
        untouched.harness.runFrames(2);
        AccessGame tapped;
        state.build(tapped);
        const accessibility::ScreenDescription d = tapped.describe();
        const auto control = accessibility::findControl(d, id);
        ASSERT_TRUE(control);
        // What stands under an open card cannot be touched: a tap there is the card's.
        const screens::Panel* open = screens::openPanel(tapped.world());
        const bool sameLayer = !d.panel || control->place.placement == platform::Placement::Centred;
        if (open && !sameLayer &&
            open->card().contains(control->place.box.centreX(), control->place.box.centreY()))
            continue;
        tapped.tap(control->place.box);
        bool taken = everything(untouched) != everything(tapped);
        // A tap beside an open panel's card closes it, as Back does, and any tap closes the
        // interstitial: no control under them took it.
        const bool interstitial = untouched.game.ads().interstitialShowing();
        if (taken && (d.panel || interstitial) && !control->enabled) {
            AccessGame closed;
            state.build(closed);
            if (interstitial) {
                closed.tap(core::layout::kAdTransparent);
            } else {
                closed.harness.back();
                closed.harness.runFrame();
            }
            taken = everything(closed) != everything(tapped);
        }
        EXPECT_EQ(taken, control->enabled)
            << (control->enabled ? "shown enabled, but the press changed nothing"
                                 : "shown disabled, but the press was taken");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EnabledMeansTaken, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
