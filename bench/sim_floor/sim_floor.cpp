// The least a simulated game can cost: the bare arithmetic of a ten-spot quick-pick game with
// the game's generator and paytable, and nothing of the game screen. keno-sim's time per game
// is measured against this (floor_vs_sim.sh).
//
//   sim_floor GAMES [SEED]   prints the games, the seconds, games per second and the return

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "core/game_state.h"
#include "game/paytable.h"
#include "platform/xoshiro_random.h"

namespace {

constexpr int kNumbers = core::kSpots;
constexpr int kDrawn = core::kBalls;
constexpr int kSpots = 10;  // marked on the ticket

// 80 numbers as two words of bits; number n is bit n - 1.
struct Mask {
    std::uint64_t low = 0, high = 0;
    void set(int n) { (n < 64 ? low : high) |= std::uint64_t{1} << (n & 63); }
    bool has(int n) const { return (((n < 64 ? low : high) >> (n & 63)) & 1) != 0; }
    int common(const Mask& o) const {
        return std::popcount(low & o.low) + std::popcount(high & o.high);
    }
};

struct Draw {
    Mask balls;
    int last = 0;
};

// The first `count` places of a Fisher-Yates shuffle of 0..79, each place drawn without bias.
class Urn {
public:
    explicit Urn(platform::XoshiroRandom& random) : random_(random) {
        std::iota(numbers_, numbers_ + kNumbers, 0);
    }
    Draw take(int count) {
        Draw d;
        for (int i = 0; i < count; ++i) {
            const auto j =
                i + static_cast<int>(random_.below(static_cast<std::uint64_t>(kNumbers - i)));
            std::swap(numbers_[i], numbers_[j]);
            d.balls.set(numbers_[i]);
            d.last = numbers_[i];
        }
        return d;
    }

private:
    platform::XoshiroRandom& random_;
    int numbers_[kNumbers];
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sim_floor GAMES [SEED]\n");
        return 2;
    }
    const std::uint64_t games = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    platform::XoshiroRandom random(seed);
    Urn urn(random);
    std::uint64_t paid = 0, bonuses = 0;

    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t g = 0; g < games; ++g) {
        const Mask marked = urn.take(kSpots).balls;
        const Draw draw = urn.take(kDrawn);
        const int hits = draw.balls.common(marked);
        paid += static_cast<std::uint64_t>(game::multiplier(kSpots, hits));
        if (!game::isWin(kSpots, hits) || !marked.has(draw.last)) continue;
        ++bonuses;
        for (int p = 0; p < core::kFreePlays; ++p) {
            const int freeHits = urn.take(kDrawn).balls.common(marked);
            paid += static_cast<std::uint64_t>(game::multiplier(kSpots, freeHits) *
                                               game::kFreePlayFactor);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("games %llu seconds %.6f per_second %.0f return %.5f bonuses %llu\n",
                static_cast<unsigned long long>(games), seconds,
                seconds > 0 ? static_cast<double>(games) / seconds : 0,
                games > 0 ? static_cast<double>(paid) / static_cast<double>(games) : 0,
                static_cast<unsigned long long>(bonuses));
    return 0;
}
