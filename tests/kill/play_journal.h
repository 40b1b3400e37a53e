#pragma once
// Journals that really play: into the game screen, a bet, 3 to 10 marked spots, game after
// game, now and then the speed button, the ad overlay's continue, and back to the lobby for
// another denomination or the sound button. Every press lands on a button of core/layout.h.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "app/lib/journal.h"
#include "core/layout.h"

namespace robust {

class PlayingJournal {
public:
    explicit PlayingJournal(std::uint64_t seed) : rng_(seed) { journal_.seed = seed; }

    // Visits of the game screen until `frames` is reached.
    app::Journal build(std::uint64_t frames) {
        namespace layout = core::layout;
        frame_ = 5;
        while (frame_ < frames) {
            if (chance(0.3)) tap(layout::denomButton(pick(0, 6)));
            if (chance(0.1)) tap(layout::kMusic);
            tap(layout::kPlay);
            frame_ += 5;
            for (int i = pick(0, 3); i >= 0; --i)
                tap(chance(0.5) ? layout::kBetOne : layout::kBetMax);
            std::vector<int> spots(80);
            for (int k = 0; k < 80; ++k) spots[static_cast<std::size_t>(k)] = k + 1;
            std::shuffle(spots.begin(), spots.end(), rng_);
            for (int i = 0, n = pick(3, 10); i < n; ++i)
                tap(layout::spot(spots[static_cast<std::size_t>(i)]));
            for (int games = pick(3, 25); games > 0 && frame_ < frames; --games) {
                if (chance(0.05)) tap(layout::kSpeedPick);
                tap(layout::kStartRoll);
                // A draw at the fastest speed takes 20 pauses of 9 frames; slower draws, the
                // bonus and the overlay just see a few presses that they ignore.
                frame_ += static_cast<std::uint64_t>(pick(150, 260));
                // On a frozen board this lands on a spot that ignores it.
                tap(layout::kAdContinue);
                frame_ += 10;
            }
            back();
        }
        return journal_;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    void add(platform::InputEvent::Kind kind, double x, double y) {
        journal_.events.push_back({kind, x, y, frame_});
        frame_ += 1;
    }
    void tap(const core::layout::Rect& box) {
        add(platform::InputEvent::Kind::Press, box.centreX(), box.centreY());
        add(platform::InputEvent::Kind::Release, 0, 0);
        frame_ += 2;
    }
    void back() {
        add(platform::InputEvent::Kind::Back, 0, 0);
        frame_ += 5;
    }

    std::mt19937_64 rng_;
    app::Journal journal_;
    std::uint64_t frame_ = 0;
};

}  // namespace robust
