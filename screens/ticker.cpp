#include "screens/ticker.h"

#include "core/game_state.h"
#include "core/number_text.h"
#include "core/palette.h"

namespace screens {

using core::GameState;
namespace palette = core::palette;

namespace {

// "<label><quotient x 100>%" when the guard holds, else the line's fixed text. A divisor of
// 0 can only come from an edited save file; it shows the fixed text too.
std::string percentLine(const char* label, bool guard, double numerator, double divisor,
                        const char* otherwise) {
    if (!guard || !(divisor > 0)) return otherwise;
    return label + core::numberText(numerator / divisor * 100) + "%";
}

std::string yellowText(const GameState& s, int line) {
    const double games = s.wins + s.losses;
    switch (line) {
        case 2:
            // Every game won is 100%, not 0%: only no game at all shows 0%.
            return percentLine("WIN PERCENTAGE: ", s.wins > 0, s.wins, games, "WIN PERCENTAGE: 0%");
        case 3:
            return "BEST JACKPOT $" + core::numberText(s.bestwin);
        case 4:
            return percentLine("ZERO HITS PERCENTAGE: ", s.zerohits > 0, s.zerohits, games,
                               "ZERO HITS PERCENTAGE: 0%");
        case 5:
            return "BONUS WINNINGS $" + core::numberText(s.bonuscredits);
        case 6:
            return percentLine("BONUS PERCENTAGE: ", s.bonuses > 0, s.bonuses, games,
                               "BONUS PERCENTAGE: 0%");
        case 7:
            return percentLine("WINS PER BONUS ROLL PERCENTAGE: ", s.bonuses > 0 && s.bonuswins > 0,
                               s.bonuswins, s.bonuses * core::kFreePlays,
                               "WINS PER BONUS ROLL PERCENTAGE:: 0%");
        case 8:
            return percentLine("BONUS ZERO PAYBACK PERCENTAGE: ", s.gooseeggs > 0, s.gooseeggs,
                               s.bonuses, "BONUS ZERO PAYBACK PERCENTAGE: 0%");
        default:
            return "";
    }
}

}  // namespace

TickerLine tickerLine(const GameState& s, int line) {
    if (line == 1)
        return {"OVERALL WON/LOST $" + core::numberText(s.overall),
                s.overall < 0 ? palette::kRed : palette::kGreen};
    return {yellowText(s, line), palette::kYellow};
}

}  // namespace screens
