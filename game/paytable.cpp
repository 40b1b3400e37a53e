/*
 * Answers what a spot count and a hit count are worth, from two constant tables indexed by the
 * spot count. The pay comes from kPays, while the win test, the sound and the listing start from
 * kThresholds, so a change to one table needs the matching change in the other. An unplayable spot
 * count is caught before it can index a table and gives 0, false, Lose or an empty list.
 */
#include "game/paytable.h"

#include <array>

namespace game {
namespace {

// kPays[spots][hits]; rows 0 to 2 are unused.
constexpr std::array<std::array<int, 11>, 11> kPays{{
    {},
    {},
    {},
    {0, 0, 3, 18},                               // 3 spots
    {0, 0, 1, 5, 39},                            // 4
    {0, 0, 0, 3, 23, 225},                       // 5
    {0, 0, 0, 2, 5, 37, 390},                    // 6
    {0, 0, 0, 1, 3, 7, 97, 500},                 // 7
    {0, 0, 0, 0, 3, 10, 60, 200, 1000},          // 8
    {0, 0, 0, 0, 2, 5, 10, 100, 200, 1000},      // 9
    {0, 0, 0, 0, 1, 3, 5, 30, 160, 1000, 2000},  // 10
}};

// minimumWin is the first hit count with a non-zero entry in the kPays row: 8 spots first pay at 4
// hits, with 3.
struct Thresholds {
    int minimumWin;
    int jackpotFrom;  // 0: never
};
constexpr std::array<Thresholds, 11> kThresholds{
    {{}, {}, {}, {2, 0}, {2, 0}, {3, 0}, {3, 6}, {3, 7}, {4, 8}, {4, 9}, {4, 9}}};

bool playable(int spots) {
    return spots >= kFewestSpots && spots <= kMostSpots;
}

}  // namespace

int multiplier(int spots, int hits) {
    if (!playable(spots) || hits < 0 || hits > spots) return 0;
    return kPays[spots][hits];
}

int minimumWinningHits(int spots) {
    return playable(spots) ? kThresholds[spots].minimumWin : 0;
}

int jackpotFrom(int spots) {
    return playable(spots) ? kThresholds[spots].jackpotFrom : 0;
}

bool isWin(int spots, int hits) {
    return playable(spots) && hits >= minimumWinningHits(spots);
}

core::SoundId settleSound(int spots, int hits) {
    if (!isWin(spots, hits)) return core::SoundId::Lose;
    const int jackpot = jackpotFrom(spots);
    // The test above 0 keeps "never" from matching each win: 5 of 5 spots sounds Win.
    return jackpot > 0 && hits >= jackpot ? core::SoundId::WinJackpot : core::SoundId::Win;
}

double pay(double bet, int spots, int hits, bool freePlay) {
    // A bet of 2 with 5 hits on 10 spots pays 2 x 3 = 6, or 12 in a free play.
    return bet * multiplier(spots, hits) * (freePlay ? kFreePlayFactor : 1);
}

std::vector<int> listingRows(int spots) {
    std::vector<int> rows;
    if (!playable(spots)) return rows;
    for (int h = minimumWinningHits(spots); h <= spots; ++h) rows.push_back(h);
    return rows;
}

}  // namespace game
