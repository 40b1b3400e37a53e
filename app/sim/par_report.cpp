/*
 * Renders computed PAR sheets as a padded text table or as a JSON document. Both formatters append
 * to one string through a back-inserter, so the output follows the order of the statements, and
 * direct appends to the string can be mixed with format calls. The figures arrive ready in the
 * sheets; only percentages and "1 in" reciprocals are worked out here. The text form rounds for
 * reading, while the JSON form keeps full double precision and pairs each fraction with its exact
 * string.
 */
#include "app/sim/par_report.h"

#include <fmt/format.h>

#include <iterator>

#include "game/odds/grouped_digits.h"
#include "game/paytable.h"

namespace sim {
namespace {

// Returns a string, so a caller's width pads digits and percent sign together: 0.25 becomes
// "25.000000%".
std::string percent(const odds::Fraction& f) {
    return fmt::format("{:.6f}%", f.value() * 100);
}

// Shortest text that reads back as the same double.
std::string number(long double value) {
    // Narrowing first makes fmt pick the shortest digits for a double, not for the wider type. The
    // value must be finite, since JSON has no form for "inf".
    return fmt::format("{}", static_cast<double>(value));
}

// The header and the row format share the widths 4, 25, 14, 18, 5 and 12; change both together or
// the columns drift apart.
void appendSheetText(std::string& out, const odds::SpotSheet& sheet) {
    auto o = std::back_inserter(out);
    fmt::format_to(o, "{} spots\n", sheet.spots);
    fmt::format_to(o, "  {:>4}  {:>25}  {:>14}  {:>18}  {:>5}  {:>12}\n", "Hits", "Combinations",
                   "Probability", "1 in", "Pays", "Return");
    for (const odds::HitRow& row : sheet.rows) {
        fmt::format_to(o, "  {:>4}  {:>25}  {:>14.8e}  {:>18.2f}  {:>5}  {:>12.8f}\n", row.hits,
                       odds::grouped(row.combinations), row.probability.value(), row.oneIn,
                       row.multiplier, row.contribution.value());
    }
    const auto oneIn = [](const odds::Fraction& f) { return 1 / f.value(); };
    fmt::format_to(o, "  Base return          {:>12}   exact {}\n", percent(sheet.baseReturn),
                   sheet.baseReturn.exact());
    fmt::format_to(o, "  Hit frequency        {:>12}   1 in {:.4f}\n", percent(sheet.hitFrequency),
                   oneIn(sheet.hitFrequency));
    fmt::format_to(o, "  Standard deviation   {:>12.6f}   per unit bet; {:.6f} with free plays\n",
                   sheet.standardDeviation, sheet.standardDeviationWithBonus);
    fmt::format_to(o, "  Bonus probability    {:>12}   1 in {:.4f}\n",
                   percent(sheet.bonusProbability), oneIn(sheet.bonusProbability));
    fmt::format_to(o, "  Free-play return     {:>12}   exact {}\n", percent(sheet.bonusReturn),
                   sheet.bonusReturn.exact());
    // The double newline leaves a blank line between this block and the next one.
    fmt::format_to(o, "  Total return         {:>12}   exact {}\n\n", percent(sheet.totalReturn),
                   sheet.totalReturn.exact());
}

}  // namespace

std::string formatText(const std::vector<odds::SpotSheet>& sheets) {
    std::string out;
    auto o = std::back_inserter(out);
    fmt::format_to(o, "PAR sheet: {} balls drawn from {}, {} possible draws\n", odds::kDrawn,
                   odds::kNumbers, odds::grouped(odds::allDraws()));
    fmt::format_to(o,
                   "A winning game whose last ball hits starts {} free plays at {} x pay, "
                   "with no bet taken.\n\n",
                   core::kFreePlays, game::kFreePlayFactor);
    for (const odds::SpotSheet& sheet : sheets) appendSheetText(out, sheet);
    // The summary repeats figures of the blocks above, one line per sheet. Percentages are already
    // strings here, so their columns take a plain width without a precision.
    fmt::format_to(o, "{:>5}  {:>12}  {:>12}  {:>9}  {:>12}  {:>12}  {:>12}\n", "Spots", "Base",
                   "Hit freq", "SD", "Bonus 1 in", "Free plays", "Total");
    for (const odds::SpotSheet& sheet : sheets) {
        fmt::format_to(o, "{:>5}  {:>12}  {:>12}  {:>9.4f}  {:>12.4f}  {:>12}  {:>12}\n",
                       sheet.spots, percent(sheet.baseReturn), percent(sheet.hitFrequency),
                       sheet.standardDeviation, 1 / sheet.bonusProbability.value(),
                       percent(sheet.bonusReturn), percent(sheet.totalReturn));
    }
    return out;
}

// The JSON is written by hand, so commas and braces are this function's own task. Doubled braces
// in format strings yield one brace; the plain appends use single ones.
std::string formatJson(const std::vector<odds::SpotSheet>& sheets) {
    std::string out;
    auto o = std::back_inserter(out);
    // Writes two members, the rounded number and the exact string under the name plus "Exact",
    // with no comma before or after: callers place the separators. The name is not escaped, so it
    // must be a plain word.
    const auto fraction = [&](const char* name, const odds::Fraction& f) {
        fmt::format_to(o, "\"{}\": {}, \"{}Exact\": \"{}\"", name, number(f.value()), name,
                       f.exact());
    };
    // The draw count goes out ungrouped, unlike in the text form, because a JSON number cannot
    // hold digit separators.
    fmt::format_to(o, "{{\"numbers\": {}, \"drawn\": {}, \"draws\": {}, \"freePlays\": {}, ",
                   odds::kNumbers, odds::kDrawn, odds::allDraws(), core::kFreePlays);
    fmt::format_to(o, "\"freePlayFactor\": {}, \"sheets\": [", game::kFreePlayFactor);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const odds::SpotSheet& sheet = sheets[s];
        // The comma goes before every element but the first, so no trailing comma can appear,
        // which JSON forbids. The rows below use the same scheme.
        fmt::format_to(o, "{}\n  {{\"spots\": {}, \"rows\": [", s == 0 ? "" : ",", sheet.spots);
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const odds::HitRow& row = sheet.rows[r];
            fmt::format_to(o, "{}\n    {{\"hits\": {}, \"combinations\": {}, ", r == 0 ? "" : ",",
                           row.hits, row.combinations);
            fraction("probability", row.probability);
            fmt::format_to(o, ", \"oneIn\": {}, \"multiplier\": {}, ", number(row.oneIn),
                           row.multiplier);
            fraction("contribution", row.contribution);
            out += "}";
        }
        // Closes only the row array; the sheet's object stays open for the totals that follow.
        out += "],\n   ";
        fraction("baseReturn", sheet.baseReturn);
        out += ", ";
        fraction("hitFrequency", sheet.hitFrequency);
        out += ", ";
        fraction("variance", sheet.variance);
        fmt::format_to(o, ", \"standardDeviation\": {}, \"standardDeviationWithBonus\": {},\n   ",
                       number(sheet.standardDeviation), number(sheet.standardDeviationWithBonus));
        fraction("bonusProbability", sheet.bonusProbability);
        out += ", ";
        fraction("bonusReturn", sheet.bonusReturn);
        out += ", ";
        fraction("totalReturn", sheet.totalReturn);
        out += "}";
    }
    // Closes the sheet array and the outer object, which also completes a valid document when the
    // list is empty.
    out += "\n]}\n";
    return out;
}

}  // namespace sim
