#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/world.h"
#include "fx/refusal_fx.h"

// What a screen reader says as the game goes on: each ball of a draw, each game's result, the
// free-play bonus and each of its plays, an ad, a refused press and the screen or panel shown.
// It watches the world after every frame run (hidden frames at turbo and headless frames too),
// reading the record, the recall and the scene; it changes nothing.

namespace accessibility {

struct BallFacts {
    int index = 0;  // 1 to 20
    int of = 0;
    int number = 0;
    bool hit = false;
    friend bool operator==(const BallFacts&, const BallFacts&) = default;
};

struct Announcement {
    std::uint64_t seq = 0;
    std::uint64_t frame = 0;
    std::string kind;  // "ball", "result", "bonus", "play", "ad", "refusal", "screen", "panel"
    std::string text;
    std::optional<BallFacts> ball;
};

// What to do instead of a refused press, as the hint shows it.
std::string refusalWords(fx::Hint hint, const core::GameState& s);

class Announcer {
public:
    // After each frame run.
    void observe(core::World& world);
    // The announcements since the last take, oldest first; at most kKept are kept, the oldest
    // dropped first, for a program that never takes them.
    std::vector<Announcement> take();
    static constexpr std::size_t kKept = 500;

private:
    void say(const core::World& world, std::string kind, std::string text,
             std::optional<BallFacts> ball = std::nullopt);
    void watchBalls(const core::World& world);
    void watchRecall(const core::World& world);

    bool started_ = false;
    std::deque<Announcement> queue_;
    std::uint64_t seq_ = 0;
    std::string screen_;
    int ballsSeen_ = 0;
    double recalledGame_ = 0;  // the newest recalled game's number
    std::size_t playsSeen_ = 0;
    bool bonus_ = false;
    bool ad_ = false;
    bool interstitial_ = false;
    std::uint64_t refusalSince_ = 0;
    int panel_ = 0;
};

}  // namespace accessibility
