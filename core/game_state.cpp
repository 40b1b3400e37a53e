/*
 * Gives access to the fields of GameState by spot count or by name. Two fixed tables pair each
 * listed name with a way to reach its field in whichever GameState the caller supplies, so generic
 * code can walk the record without naming members. The tables hold no game values themselves.
 */
#include "core/game_state.h"

namespace core {

// Returns a reference, so callers can add to the statistic in place. Any count outside 3 to 9
// lands on ball10, so a count of 2 would be booked there as well.
double& GameState::spotNet(int spots) {
    switch (spots) {
        case 3:
            return ball3;
        case 4:
            return ball4;
        case 5:
            return ball5;
        case 6:
            return ball6;
        case 7:
            return ball7;
        case 8:
            return ball8;
        case 9:
            return ball9;
        default:
            return ball10;
    }
}

// Builds the name from the member's own spelling, so the two cannot drift apart.
#define KENO_FIELD(f)     \
    ScalarField {         \
#f, &GameState::f \
    }
namespace {
// A scalar added to GameState has to be entered here by hand; the compiler does not notice an
// omission.
constexpr auto kScalars = std::to_array<ScalarField>({
    KENO_FIELD(credit),        KENO_FIELD(denom),
    KENO_FIELD(denom2),        KENO_FIELD(credits),
    KENO_FIELD(bet),           KENO_FIELD(paid),
    KENO_FIELD(session),       KENO_FIELD(sessionwagered),
    KENO_FIELD(sessionmoney),  KENO_FIELD(sessionpercent),
    KENO_FIELD(numberspicked), KENO_FIELD(shuffleup),
    KENO_FIELD(marked),        KENO_FIELD(last),
    KENO_FIELD(hit),           KENO_FIELD(same),
    KENO_FIELD(tempsound),     KENO_FIELD(ispicking),
    KENO_FIELD(gameover),      KENO_FIELD(runthru),
    KENO_FIELD(bonusauto),     KENO_FIELD(spins),
    KENO_FIELD(bonuspaid),     KENO_FIELD(bigbonus),
    KENO_FIELD(hit2),          KENO_FIELD(paid2),
    KENO_FIELD(spincount),     KENO_FIELD(adisready),
    KENO_FIELD(noshowads),     KENO_FIELD(music),
    KENO_FIELD(speedpick),     KENO_FIELD(showcredits),
    KENO_FIELD(theme),         KENO_FIELD(firstlaunch),
    KENO_FIELD(colorchange),   KENO_FIELD(statsscroll),
    KENO_FIELD(overall),       KENO_FIELD(wins),
    KENO_FIELD(losses),        KENO_FIELD(zerohits),
    KENO_FIELD(bestwin),       KENO_FIELD(bonuses),
    KENO_FIELD(bonuscredits),  KENO_FIELD(bonuswins),
    KENO_FIELD(gooseeggs),     KENO_FIELD(ball3),
    KENO_FIELD(ball4),         KENO_FIELD(ball5),
    KENO_FIELD(ball6),         KENO_FIELD(ball7),
    KENO_FIELD(ball8),         KENO_FIELD(ball9),
    KENO_FIELD(ball10),        KENO_FIELD(ball10games),
    KENO_FIELD(ball10h0),      KENO_FIELD(ball10h4),
    KENO_FIELD(ball10h5),      KENO_FIELD(ball10h6),
    KENO_FIELD(ball10h7),      KENO_FIELD(ball10h8),
    KENO_FIELD(ball10h9),      KENO_FIELD(ball10h10),
    KENO_FIELD(ball10bonuses), KENO_FIELD(ball10bonusmoney),
});

// The arrays differ in length and so in type, hence a function returning a plain pointer. The size
// leaves out element 0: z has 21 elements and is listed with 20, so valid indexes run from 1 to
// size inclusive.
const auto kArrays = std::to_array<ArrayField>({
    {"n", [](GameState& s) { return s.n.data(); }, kSpots},
    {"swipe", [](GameState& s) { return s.swipe.data(); }, kSpots},
    {"z", [](GameState& s) { return s.z.data(); }, kBalls},
    {"b", [](GameState& s) { return s.b.data(); }, kSpots},
});
}  // namespace
#undef KENO_FIELD

std::span<const ScalarField> scalarFields() {
    return kScalars;
}
std::span<const ArrayField> arrayFields() {
    return kArrays;
}

}  // namespace core
