/*
 * Adds another tally's counts to this one field by field, so that tallies gathered apart read as
 * one run.
 */
#include "app/sim/tally.h"

namespace sim {

void Tally::merge(const Tally& other) {
    games += other.games;
    wagered += other.wagered;
    paid += other.paid;
    basePaid += other.basePaid;
    paidSquares += other.paidSquares;
    wins += other.wins;
    bonuses += other.bonuses;
    freePlays += other.freePlays;
    freePlayWins += other.freePlayWins;
    freePlayPaid += other.freePlayPaid;
    for (std::size_t h = 0; h < hits.size(); ++h) {
        hits[h] += other.hits[h];
        freePlayHits[h] += other.freePlayHits[h];
    }
    for (std::size_t k = 0; k < drawn.size(); ++k) drawn[k] += other.drawn[k];
    draws += other.draws;
    adOverlays += other.adOverlays;
    frames += other.frames;
    framesRun += other.framesRun;
    // Goes before faults is added: the test needs this tally's own count, and a description
    // already held wins over the other's.
    if (faults == 0 && other.faults > 0) firstFault = other.firstFault;
    faults += other.faults;
}

}  // namespace sim
