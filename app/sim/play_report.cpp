/*
 * Judges a simulated run against the exact odds and writes the result as text or JSON. judge sets
 * each measured ratio beside its exact value with a 99% interval, works out the spread of the pays
 * and tests the hit counts and the drawn numbers with chi-square. The two formatters only print
 * the finished PlayReport, so both show the same verdict. The exact side depends on the run's
 * number of spots, so the tally must come from games with that many spots and one fixed bet.
 */
#include "app/sim/play_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/sim/pay_distribution.h"
#include "game/odds/grouped_digits.h"
#include "game/odds/par_sheet.h"
#include "game/paytable.h"

namespace sim {
namespace {

// Each number is drawn with probability 1/4 per draw, and the 80 counts of a draw sum to 20,
// so Pearson's statistic has mean 80 x 3/4 = 60, not 79: scaled by 79/60 it follows
// chi-square with 79 degrees of freedom.
constexpr double kNumberScale = 79.0 / 60.0;
constexpr int kNumberDegrees = odds::kNumbers - 1;

// Each side of a 99% interval holds at most half a percent.
constexpr double kTail = 0.005;

// The interval of a mean of `samples` draws of `pay`, scaled from their sum's range.
Figure figure(std::string name, std::string key, double measured, double exact,
              const PayDistribution& pay, std::uint64_t samples) {
    // exactInterval starts true and stays so without samples, so an empty figure does not change
    // the note under the text table.
    Figure f{std::move(name), std::move(key), measured, exact, samples, {}, true};
    // With nothing sampled the interval shrinks to the exact value, which also avoids dividing by
    // zero below.
    if (samples == 0) {
        f.interval = {exact, exact};
        return f;
    }
    // The range is that of the whole sum; dividing its ends by the sample count gives the mean's.
    // A sum between 9,000 and 9,800 over 10,000 samples gives 0.90 to 0.98.
    const SumRange sum = sumRange(pay, samples, kTail);
    const auto n = static_cast<double>(samples);
    f.interval = {static_cast<double>(sum.low) / n, static_cast<double>(sum.high) / n};
    f.exactInterval = sum.exact;
    return f;
}

// The index is the value and the entry its probability, so an event counts as a pay of 1 and its
// absence as 0. That lets frequencies use the same interval code as pays.
PayDistribution bernoulli(double p) {
    return {1 - p, p};
}

// A zero divisor gives 0, so a run without games or wagers still has printable figures.
double ratio(std::uint64_t a, std::uint64_t b) {
    return b == 0 ? 0 : static_cast<double>(a) / static_cast<double>(b);
}

// JSON has no infinity or NaN, so those become null.
std::string json(double value) {
    return std::isfinite(value) ? fmt::format("{}", value) : std::string("null");
}

}  // namespace

// Needs 3 to 10 spots, since gamePays throws otherwise. Copies the run and tally into the report,
// so the formatters need nothing else.
PlayReport judge(const Tally& tally, const RunInfo& run) {
    PlayReport report;
    report.run = run;
    report.tally = tally;
    const odds::SpotSheet sheet = odds::spotSheet(run.spots);
    const GamePays pays = gamePays(run.spots);
    const double base = static_cast<double>(sheet.baseReturn.value());
    const double hitFrequency = static_cast<double>(sheet.hitFrequency.value());
    const double bonusProbability = static_cast<double>(sheet.bonusProbability.value());
    const auto factor = static_cast<double>(game::kFreePlayFactor);

    report.exactDeviation = static_cast<double>(sheet.standardDeviationWithBonus);
    // The distributions are per unit bet, so pays are divided by the credits wagered while the
    // samples are counted in games. The two agree only because the bet is the same in every game.
    report.figures = {
        figure("Return", "return", ratio(tally.paid, tally.wagered),
               static_cast<double>(sheet.totalReturn.value()), pays.whole, tally.games),
        figure("Return without free plays", "baseReturn", ratio(tally.basePaid, tally.wagered),
               base, pays.base, tally.games),
        figure("Hit frequency", "hitFrequency", ratio(tally.wins, tally.games), hitFrequency,
               bernoulli(hitFrequency), tally.games),
        figure("Bonus frequency", "bonusFrequency", ratio(tally.bonuses, tally.games),
               bonusProbability, bernoulli(bonusProbability), tally.games),
    };
    // A run without free plays gets no such figure, so readers of the report must allow for its
    // absence.
    if (tally.freePlays > 0) {
        // Free plays wager nothing, so their bet is recovered from the paid games: 5,000 credits
        // over 1,000 games is 5. The division leaves no remainder because the bet is fixed.
        const std::uint64_t bet = tally.games == 0 ? 1 : tally.wagered / tally.games;
        report.figures.push_back(figure("Return of a free play", "freePlayReturn",
                                        ratio(tally.freePlayPaid, tally.freePlays * bet),
                                        factor * base, pays.freePlay, tally.freePlays));
    }

    if (tally.games > 0) {
        // Pays are whole credits of a fixed bet, so the spread is exact until the division.
        const double bet = ratio(tally.wagered, tally.games);
        const double meanPay = ratio(tally.paid, tally.games);
        const double meanSquare =
            static_cast<double>(static_cast<long double>(tally.paidSquares) / tally.games);
        // The root of the mean square less the squared mean, per unit bet. Four games at bet 2
        // paying 0, 0, 0 and 8 have mean 2 and mean square 16, giving sqrt(12) / 2 = 1.732. The
        // max stops a tiny negative rounding remainder from turning into NaN when all pays are
        // equal.
        report.measuredDeviation = std::sqrt(std::max(0.0, meanSquare - meanPay * meanPay)) / bet;
    }

    std::vector<double> observed;
    // Observed and expected counts are added together so that they stay in step. The formatters
    // print the index as the number of hits, so the rows must run from 0 hits upwards without
    // gaps.
    for (const odds::HitRow& row : sheet.rows) {
        observed.push_back(static_cast<double>(tally.hits[static_cast<std::size_t>(row.hits)]));
        report.hitExpected.push_back(static_cast<double>(row.probability.value()) *
                                     static_cast<double>(tally.games));
    }
    report.hitTest = pearson(observed, report.hitExpected);

    // The average count of one number: 1,000 draws of 20 from 80 give 250. Free plays are
    // included, because tally.draws counts them too.
    const double expected = static_cast<double>(tally.draws) * odds::kDrawn / odds::kNumbers;
    // Without draws the expected count is 0, and the loop condition then skips the sum and its
    // division. Numbers start at 1, so element 0 of drawn is not read.
    for (int k = 1; k <= odds::kNumbers && expected > 0; ++k) {
        const double d = static_cast<double>(tally.drawn[static_cast<std::size_t>(k)]) - expected;
        report.numberStatistic += d * d / expected;
    }
    // The p-value must come from the scaled statistic: a raw value of 60 becomes 79, the mean of
    // chi-square with 79 degrees of freedom. The raw one is kept for printing.
    report.numberTest.statistic = report.numberStatistic * kNumberScale;
    report.numberTest.degreesOfFreedom = kNumberDegrees;
    report.numberTest.pValue = chiSquareSurvival(report.numberTest.statistic, kNumberDegrees);
    return report;
}

std::string formatPlayText(const PlayReport& r) {
    std::string out;
    auto o = std::back_inserter(out);
    const Tally& t = r.tally;
    const RunInfo& run = r.run;
    fmt::format_to(o, "{} games of {} spots ({}), bet {}, denomination {} cents, speed {}\n",
                   odds::grouped(t.games), run.spots, run.quickPick ? "quick pick" : "fixed spots",
                   run.bet, run.denomCents, run.speed);
    // A run with no measured time shows 0 games per second. The rate per thread divides by
    // run.threads, which must be at least 1.
    const double perSecond = run.seconds > 0 ? static_cast<double>(t.games) / run.seconds : 0;
    fmt::format_to(o,
                   "seed {}, {} thread{}, {:.2f} s: {:.0f} games per second, {:.0f} per thread; "
                   "{:.1f} frames per game, {:.1f} run{}\n\n",
                   run.seed, run.threads, run.threads == 1 ? "" : "s", run.seconds, perSecond,
                   perSecond / run.threads, ratio(t.frames, t.games), ratio(t.framesRun, t.games),
                   run.skipIdle ? " (idle frames skipped)" : "");

    fmt::format_to(o, "{:<28} {:>12} {:>12}   {:<27}\n", "", "measured", "exact",
                   "99% interval of the measured");
    // Values become percentages only here; the report and the JSON keep them as fractions.
    for (const Figure& f : r.figures) {
        fmt::format_to(o, "{:<28} {:>11.5f}% {:>11.5f}%   [{:.5f}%, {:.5f}%] {}\n", f.name,
                       100 * f.measured, 100 * f.exact, 100 * f.interval.low, 100 * f.interval.high,
                       f.inside() ? "inside" : "OUTSIDE");
    }
    fmt::format_to(o, "{:<28} {:>12.5f} {:>12.5f}   per unit bet\n", "Standard deviation",
                   r.measuredDeviation, r.exactDeviation);
    // One approximate interval is enough to change the note for the whole table.
    const bool allExact = std::all_of(r.figures.begin(), r.figures.end(),
                                      [](const Figure& f) { return f.exactInterval; });
    out += allExact ? "Intervals from the exact distribution of the run's total pay and counts.\n\n"
                    : "Intervals of a run this long: the normal approximation corrected for "
                      "skew (Cornish-Fisher).\n\n";

    fmt::format_to(o, "{:>4} {:>14} {:>16}\n", "Hits", "games", "expected");
    // The number of lines follows the expected counts, so a run of 5 spots lists 0 to 5 hits and
    // leaves out the unused rest of the tally.
    for (std::size_t h = 0; h < r.hitExpected.size(); ++h)
        fmt::format_to(o, "{:>4} {:>14} {:>16.1f}\n", h, odds::grouped(t.hits[h]),
                       r.hitExpected[h]);
    fmt::format_to(o,
                   "Hits against the exact probabilities: chi-square {:.3f}, {} degrees of "
                   "freedom, p = {:.4f}\n",
                   r.hitTest.statistic, r.hitTest.degreesOfFreedom, r.hitTest.pValue);
    fmt::format_to(o,
                   "Numbers 1 to 80 in {} draws: chi-square {:.3f} ({:.3f} x 79/60), {} degrees of "
                   "freedom, p = {:.4f}\n",
                   odds::grouped(t.draws), r.numberTest.statistic, r.numberStatistic,
                   r.numberTest.degreesOfFreedom, r.numberTest.pValue);
    fmt::format_to(o, "Bonuses {}, free plays {} ({} won), ad overlays answered {}\n",
                   odds::grouped(t.bonuses), odds::grouped(t.freePlays),
                   odds::grouped(t.freePlayWins), odds::grouped(t.adOverlays));
    if (t.faults == 0)
        out += "Every game kept the rules of the draw, the pays and the bonus.\n";
    else
        fmt::format_to(o, "FAULTS: {} games broke a rule; the first: {}\n", t.faults, t.firstFault);
    return out;
}

// Doubles go through json(), which guards against values JSON cannot hold; integers and booleans
// are printed directly. Large counts stay ungrouped, unlike in the text form.
std::string formatPlayJson(const PlayReport& r) {
    std::string out;
    auto o = std::back_inserter(out);
    const Tally& t = r.tally;
    const RunInfo& run = r.run;
    fmt::format_to(
        o,
        "{{\"games\": {}, \"spots\": {}, \"quickPick\": {}, \"bet\": {}, \"denom\": {}, "
        "\"speed\": {}, \"threads\": {}, \"seed\": {}, \"skipIdle\": {}, \"seconds\": {},\n",
        t.games, run.spots, run.quickPick, run.bet, run.denomCents, run.speed, run.threads,
        run.seed, run.skipIdle, json(run.seconds));
    fmt::format_to(o,
                   " \"frames\": {}, \"framesRun\": {}, \"wagered\": {}, \"paid\": {}, "
                   "\"basePaid\": {}, \"wins\": {}, \"bonuses\": {}, \"freePlays\": {}, "
                   "\"freePlayWins\": {}, \"freePlayPaid\": {}, \"adOverlays\": {},\n",
                   t.frames, t.framesRun, t.wagered, t.paid, t.basePaid, t.wins, t.bonuses,
                   t.freePlays, t.freePlayWins, t.freePlayPaid, t.adOverlays);
    out += " \"figures\": {";
    // The figures form an object keyed by f.key, so each key must be unique within a report.
    for (std::size_t i = 0; i < r.figures.size(); ++i) {
        const Figure& f = r.figures[i];
        fmt::format_to(o,
                       "{}\n  \"{}\": {{\"measured\": {}, \"exact\": {}, \"samples\": {}, "
                       "\"low99\": {}, \"high99\": {}, \"inside\": {}, \"exactInterval\": {}}}",
                       i == 0 ? "" : ",", f.key, json(f.measured), json(f.exact), f.samples,
                       json(f.interval.low), json(f.interval.high), f.inside(), f.exactInterval);
    }
    // The first pair of braces closes the figures object opened above the loop.
    fmt::format_to(o, "}},\n \"standardDeviation\": {{\"measured\": {}, \"exact\": {}}},\n",
                   json(r.measuredDeviation), json(r.exactDeviation));
    out += " \"hits\": [";
    for (std::size_t h = 0; h < r.hitExpected.size(); ++h)
        fmt::format_to(o, "{}{{\"hits\": {}, \"games\": {}, \"expected\": {}}}", h == 0 ? "" : ", ",
                       h, t.hits[h], json(r.hitExpected[h]));
    fmt::format_to(
        o, "],\n \"hitTest\": {{\"chiSquare\": {}, \"degreesOfFreedom\": {}, \"p\": {}}},\n",
        json(r.hitTest.statistic), r.hitTest.degreesOfFreedom, json(r.hitTest.pValue));
    out += " \"drawn\": [";
    // The list starts with number 1, so number k stands at position k - 1 for a reader that counts
    // from 0.
    for (int k = 1; k <= odds::kNumbers; ++k)
        fmt::format_to(o, "{}{}", k == 1 ? "" : ", ", t.drawn[static_cast<std::size_t>(k)]);
    fmt::format_to(o,
                   "],\n \"draws\": {}, \"numberTest\": {{\"chiSquare\": {}, \"unscaled\": {}, "
                   "\"degreesOfFreedom\": {}, \"p\": {}}},\n",
                   t.draws, json(r.numberTest.statistic), json(r.numberStatistic),
                   r.numberTest.degreesOfFreedom, json(r.numberTest.pValue));
    std::string fault;
    // Puts a backslash before quotes and backslashes so that the message cannot end its JSON
    // string early. Other characters pass unchanged, so messages must hold no line breaks or other
    // control characters.
    for (char c : t.firstFault) {
        if (c == '"' || c == '\\') fault.push_back('\\');
        fault.push_back(c);
    }
    // Without faults the count is 0; the message is written in either case, so readers can expect
    // both members.
    fmt::format_to(o, " \"faults\": {}, \"firstFault\": \"{}\"}}\n", t.faults, fault);
    return out;
}

}  // namespace sim
