#pragma once
// START, the banner's owner and a record with a bet and marks: the game flow without the
// rest of the game screen, for frame-exact scenarios with scripted balls.
#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "ads/banner.h"
#include "core/denominations.h"
#include "core/layout.h"
#include "core/steps.h"
#include "game/start_roll.h"
#include "tests/support/keno_world.h"

namespace testing_support {

// Owns PlaceBanner, as the game screen's controller does.
struct BannerOwner final : platform::Object {
    explicit BannerOwner(core::World& w) : world(w) {}
    const char* name() const override { return "BannerOwner"; }
    void onCreate() override { world.controllerGame = this; }
    void onTimer(int step) override {
        if (step == core::PlaceBanner) ads::placeBanner(world);
    }
    core::World& world;
};

struct GameTable : KenoWorld {
    GameTable(std::initializer_list<int> spots, double bet, double denom = 25) {
        s().noshowads = 1;
        s().music = 1;
        s().speedpick = 3;
        s().credit = 5000;
        s().denom = denom;
        s().denom2 = core::dollarsPerCredit(denom);
        core::recomputeCredits(s());
        s().bet = bet;
        for (int k : spots) s().n[k] = core::SpotMarked;
        s().numberspicked = static_cast<double>(spots.size());
        marked.assign(spots.begin(), spots.end());
        auto& owner = world.scene.create<BannerOwner>(0, 0, world);
        ads::addBannerOnEntry(world, owner);
        const auto& box = core::layout::kStartRoll;
        start = &world.scene.create<game::StartRoll>(box.x, box.y, world);
    }

    // Twenty distinct balls: `hits` (marked numbers) in order, unmarked fillers, and `last`.
    std::vector<int> draw(std::vector<int> hits, int last) const {
        std::set<int> used(hits.begin(), hits.end());
        used.insert(last);
        std::vector<int> balls = hits;
        for (int k = 80; balls.size() < 19; --k)
            if (!used.count(k) && std::find(marked.begin(), marked.end(), k) == marked.end())
                balls.push_back(k);
        balls.push_back(last);
        return balls;
    }
    void script(const std::vector<int>& balls) {
        for (int b : balls) random.push(b);
    }
    void pressStart() {
        const auto& box = core::layout::kStartRoll;
        harness.press(box.centreX(), box.centreY());
        harness.release();
    }
    // Runs until the step that settles the game or free play has run.
    bool runUntilSettled(int limit = 5000) {
        return harness.runUntil(
            [&] {
                return s().gameover == 1 && !start->pending(core::SettleGame) &&
                       !start->pending(core::SettleBonusPlay);
            },
            limit);
    }
    bool runUntilFinished(int limit = 20000) {
        return harness.runUntil([&] { return s().ispicking == 0; }, limit);
    }
    // Plays one whole game with these balls and waits for its end.
    void playGame(const std::vector<int>& balls) {
        script(balls);
        pressStart();
        runUntilFinished();
    }

    std::vector<int> marked;
    game::StartRoll* start = nullptr;
};

}  // namespace testing_support
