/*
 * Turns one entry of the history into what the recall shows: title, ticket lines, board and order
 * of the balls, all as data with no drawing. recallSheet picks the entry, lets ticket() write the
 * lines and then fills the board. It returns early for an empty history and for games that were
 * not recorded, leaving the later fields at their defaults. For a recorded game, play must be 0 or
 * the number of one of its free plays.
 */
#include "screens/recall_sheet.h"

#include <algorithm>

#include "core/denominations.h"
#include "core/number_text.h"
#include "core/palette.h"

namespace screens {

namespace palette = core::palette;

namespace {

// The balls' order is shown in rows of this many.
constexpr std::size_t kBallsPerRow = 10;

// What the game paid in: a denomination that is not one of the seven (only an edited save
// file gives one) is recorded as it was and counted, as the game counts it, at 0.25 dollars.
std::string dollars(double credits, double denom) {
    // At 25 cents a credit, 40 credits come to 10 dollars.
    return "$" + core::numberText(credits * core::dollarsPerCredit(denom));
}

std::string denominationText(double denom) {
    if (core::isDenomination(denom)) return core::denominationLabel(denom);
    return "ODD, AS " + core::denominationLabel(core::kDenominations[0].cents);
}

std::string creditsAndDollars(double credits, double denom) {
    return core::numberText(credits) + " (" + dollars(credits, denom) + ")";
}

platform::Color payColor(double paid) {
    return paid > 0 ? palette::kGreen : palette::kWhite;
}

std::vector<TicketLine> ticket(const core::RecalledGame& g, int play) {
    std::vector<TicketLine> lines;
    const auto figure = [&](std::string label, std::string value,
                            platform::Color color = palette::kWhite) {
        lines.push_back({TicketLine::Kind::Figure, std::move(label), std::move(value), color});
    };
    const auto heading = [&](std::string text, platform::Color color) {
        lines.push_back({TicketLine::Kind::Heading, std::move(text), {}, color});
    };
    // Such an entry can stand for a run of games, from firstGame to game: 12 and 15 would mean
    // four games. It ends here, before the lines for bet, hits and pay.
    if (!g.recorded()) {
        if (g.firstGame == g.game) {
            figure("GAME", core::numberText(g.game));
        } else {
            figure("FROM GAME", core::numberText(g.firstGame));
            figure("TO GAME", core::numberText(g.game));
        }
        heading("NOT RECORDED", palette::kRed);
        return lines;
    }
    figure("GAME", core::numberText(g.game));
    figure("DENOMINATION", denominationText(g.denom));
    figure("BET", creditsAndDollars(g.bet, g.denom));
    figure("MARKED", std::to_string(g.marked.size()));
    figure("HIT", std::to_string(g.hits));
    figure("PAID", creditsAndDollars(g.paid, g.denom), payColor(g.paid));
    if (g.bonus) {
        // The first number is the count of plays in the record, so it can be lower than kFreePlays
        // if the player left during them.
        figure("FREE PLAYS",
               std::to_string(g.plays.size()) + " OF " + std::to_string(core::kFreePlays));
        figure("BONUS TOTAL", creditsAndDollars(g.bonusTotal(), g.denom), payColor(g.bonusTotal()));
    }
    // These lines come below the game's own, which stay. Plays are numbered from 1 and stored from
    // 0, so free play 1 is plays[0]. The dollars use the game's denomination.
    if (play > 0) {
        const auto& shown = g.plays[static_cast<std::size_t>(play - 1)];
        heading("FREE PLAY " + std::to_string(play), palette::kOrange);
        figure("HIT", std::to_string(shown.hits));
        figure("PAID", creditsAndDollars(shown.paid, g.denom), payColor(shown.paid));
    }
    if (g.end == core::GameEnd::Left)
        heading(g.bonus ? "LEFT DURING THE\nFREE PLAYS" : "LEFT BEFORE\nIT ENDED", palette::kRed);
    return lines;
}

}  // namespace

RecallSheet recallSheet(const core::GameHistory& history, int game, int play) {
    RecallSheet sheet;
    sheet.title = "GAME RECALL";
    const auto& games = history.games;
    // In an empty history every number is out of range, so game 0 also ends here with the message.
    if (game < 0 || game >= static_cast<int>(games.size())) {
        sheet.noGames = "NO GAMES YET.\nTHE LAST TEN GAMES PLAYED ARE KEPT HERE.";
        return sheet;
    }
    const core::RecalledGame& g = games[static_cast<std::size_t>(game)];
    sheet.anyGame = true;
    // Counted from 1 for the player: with ten games, game 0 reads "1 OF 10, THE LAST GAME" and
    // game 2 reads "3 OF 10".
    sheet.title += "   " + std::to_string(game + 1) + " OF " + std::to_string(games.size()) +
                   (game == 0 ? ", THE LAST GAME" : "");
    // Made before the test for recorded games, because an unrecorded entry has ticket lines too.
    sheet.ticket = ticket(g, play);
    sheet.hasPlays = g.bonus;
    sheet.view = play == 0 ? "THE GAME" : "FREE PLAY " + std::to_string(play);
    if (!g.recorded()) {
        sheet.notRecorded = g.firstGame == g.game ? "THIS GAME WAS COUNTED IN THE\nSTATISTICS, BUT "
                                                    "THE GAME STOPPED\nBEFORE IT WAS RECORDED HERE."
                                                  : "THESE GAMES WERE COUNTED IN THE\nSTATISTICS, "
                                                    "BUT THEY WERE\nNOT RECORDED HERE.";
        return sheet;
    }
    // Each spot as the board showed it when the game (or the free play shown) ended: a marked
    // spot a ball hit, a marked one it missed, a ball on an unmarked spot; the crown stands on
    // the game's last ball.
    const std::vector<int>& drawn =
        play == 0 ? g.drawn : g.plays[static_cast<std::size_t>(play - 1)].drawn;
    // Spots are numbered from 1 and used directly as the index, so this loop leaves entry 0 alone.
    // Both lists are searched from end to end, so their order does not matter.
    for (int k = 1; k <= core::kSpots; ++k) {
        const bool marked = std::find(g.marked.begin(), g.marked.end(), k) != g.marked.end();
        const bool ball = std::find(drawn.begin(), drawn.end(), k) != drawn.end();
        sheet.spots[static_cast<std::size_t>(k)] = marked && ball ? core::SpotHit
                                                   : marked       ? core::SpotMarked
                                                   : ball         ? core::SpotDrawn
                                                                  : core::SpotEmpty;
    }
    // Only the view of the game has a crown. A game left before its first ball has no last one,
    // and back() must not be called on an empty list.
    if (play == 0 && !drawn.empty()) sheet.crownSpot = drawn.back();
    // The first ball has nothing before it, the eleventh (i is 10) starts the second row and the
    // others follow a space. There is one break in all, which makes two rows of ten from twenty
    // balls.
    std::string order;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        order += (i == 0 ? "" : i == kBallsPerRow ? "\n" : " ") + std::to_string(drawn[i]);
    sheet.ballOrder = "BALLS IN THE ORDER DRAWN:  " + order;
    return sheet;
}

}  // namespace screens
