// The figures of the help and statistics screens: the exact odds as text, the paytable at the
// current bet, the record's statistics made readable, and the catches of 10-spot games beside
// the exact expectation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/layout.h"
#include "game/odds/par_sheet.h"
#include "game/paytable.h"
#include "platform/headless/recording_canvas.h"
#include "screens/help_sheet.h"
#include "screens/help_view.h"
#include "screens/panel.h"
#include "screens/stats_sheet.h"
#include "screens/stats_view.h"

namespace {

using odds::Fraction;

// Checks the help and statistics screens at two levels. The sheet tests compare finished strings
// and numbers built from a spot count and bet, or from a GameState, with fixed texts and with what
// odds::spotSheet and the game's paytable functions give. The view tests draw such a sheet into a
// RecordingCanvas, then read the recorded calls back to search their text or hold their boxes
// against the card and its close button. playedRecord builds a new record at each call, so a test
// may change its copy freely, while textBox and overlap serve the test of the close button.
TEST(HelpSheet, OddsAndPercentagesAreExactTextRoundedHalfUp) {
    struct Case {
        Fraction value;
        const char* odds;
        const char* percent2;
    };
    const Case cases[] = {
        // Ten of ten: C(80, 20) / (C(10, 10) C(70, 10)) = 8,911,711.18...
        {odds::spotSheet(10).rows[10].probability, "1 in 8,911,711", "0.00%"},
        {Fraction(1, 4), "1 in 4.00", "25.00%"},
        {Fraction(2, 7), "1 in 3.50", "28.57%"},         // 3.5 exactly; 28.5714...
        {Fraction(1, 99), "1 in 99.00", "1.01%"},        // the last with decimals
        {Fraction(1, 100), "1 in 100", "1.00%"},         // the first without
        {Fraction(2, 1241), "1 in 621", "0.16%"},        // 620.5 rounds up
        {Fraction(1, 200000), "1 in 200,000", "0.00%"},  // 0.0005% rounds to 0.00
        {Fraction(1, 8), "1 in 8.00", "12.50%"},         // 12.5 exactly
        {Fraction(0), "never", "0.00%"},
    };
    for (const Case& c : cases) {
        // The odds are the reciprocal of the probability, so a probability of zero has none and
        // reads as a word. Each check prints the row's other text on failure, which tells which
        // case broke.
        EXPECT_EQ(screens::oddsText(c.value), c.odds) << c.percent2;
        EXPECT_EQ(screens::percentText(c.value, 2), c.percent2) << c.odds;
    }
    // 1/8 is 12.5%, a tie at no decimals that goes up to 13, while 1/800 is 0.125%, which one
    // decimal cuts to 0.1.
    EXPECT_EQ(screens::percentText(Fraction(1, 8), 0), "13%");  // half up
    EXPECT_EQ(screens::percentText(Fraction(1, 800), 1), "0.1%");
}

TEST(HelpSheet, EveryRowIsThePaytableAndTheParSheetOfItsSpotCount) {
    for (int spots = 3; spots <= 10; ++spots) {
        const odds::SpotSheet par = odds::spotSheet(spots);
        const screens::HelpSheet help = screens::helpSheet(spots, 5);
        // One row for each number of hits from 0 to the spot count, so 3 spots give 4 rows. This
        // is an ASSERT because the loop below indexes the rows and must not run past a short list.
        ASSERT_EQ(help.rows.size(), static_cast<std::size_t>(spots + 1));
        for (int h = 0; h <= spots; ++h) {
            const screens::HelpRow& row = help.rows[static_cast<std::size_t>(h)];
            EXPECT_EQ(row.hits, h);
            EXPECT_EQ(row.wins, game::isWin(spots, h));
            EXPECT_EQ(row.pays, std::to_string(game::multiplier(spots, h)));
            // The bet of 5 passed to helpSheet multiplies each payout: 3 hits of 3 pay 18, so that
            // row reads 90 at this bet.
            EXPECT_EQ(row.atBet, std::to_string(5 * game::multiplier(spots, h)));
            EXPECT_EQ(row.odds,
                      screens::oddsText(par.rows[static_cast<std::size_t>(h)].probability));
        }
        EXPECT_EQ(help.totalReturn, screens::percentText(par.totalReturn, 4));
    }
    // A bet of 0 means no bet: the returns stay the same, but the rows' bet column is empty text
    // rather than a row of zeros. The two partial returns below add up to the total, 43.5345 +
    // 48.4648 = 91.9993.
    const screens::HelpSheet ten = screens::helpSheet(10, 0);
    EXPECT_EQ(ten.totalReturn, "91.9993%");  // keno-sim par: 91.999346%
    EXPECT_EQ(ten.baseReturn, "43.5345%");
    EXPECT_EQ(ten.freePlayReturn, "48.4648%");
    EXPECT_EQ(ten.hitFrequency, "1 in 4.72 (21.20%)");
    EXPECT_EQ(ten.bonusChance, "1 in 21.56");
    EXPECT_EQ(ten.bet, 0);
    EXPECT_EQ(ten.rows[10].atBet, "");
}

TEST(HelpSheet, OpensOnThePlayableMarkedCountElseTenAndClampsOthers) {
    core::GameState s;
    // The first pair names its type because a bare braced list gives the loop nothing to deduce
    // from; the rest convert to it. Counts of 0 and 2 lie below the smallest playable count, 3,
    // and so fall back to 10.
    for (const auto& [marked, spots] : {std::pair{0.0, 10}, {2.0, 10}, {3.0, 3}, {7.0, 7}}) {
        s.numberspicked = marked;
        EXPECT_EQ(screens::helpSpotsFor(s), spots) << marked;
    }
    // Unlike a marked count, a spot count asked for directly goes to the nearest end of the range:
    // 1 becomes 3 and 40 becomes 10.
    EXPECT_EQ(screens::helpSheet(1, 1).spots, 3);
    EXPECT_EQ(screens::helpSheet(40, 1).spots, 10);
    // A bet that is not a number, or is far too large to be one, is expected to come out as 0, the
    // same value as no bet.
    EXPECT_EQ(screens::helpSheet(5, std::numeric_limits<double>::quiet_NaN()).bet, 0);
    EXPECT_EQ(screens::helpSheet(5, 1e300).bet, 0);
}

TEST(HelpView, EachSelectorPlateChoosesItsSpotCountAndNothingElseDoes) {
    const core::layout::Rect card = core::layout::panelCard(false);
    for (int spots = 3; spots <= 10; ++spots) {
        const core::layout::Rect plate = screens::helpSelectorPlate(card, spots);
        // Drawing position and hit test must agree, so the centre of each plate has to lead back
        // to the count the plate was made for.
        EXPECT_EQ(screens::helpSelectorAt(card, plate.centreX(), plate.centreY()), spots);
        EXPECT_LE(plate.x + plate.w, card.x + card.w) << spots;
    }
    // A point 5 units above the card's lower edge lies outside the selector, and 0 is the answer
    // for no choice.
    EXPECT_EQ(screens::helpSelectorAt(card, card.centreX(), card.y + card.h - 5), 0);
    // The gap between two plates chooses nothing.
    const core::layout::Rect three = screens::helpSelectorPlate(card, 3);
    EXPECT_EQ(screens::helpSelectorAt(card, three.x + three.w + 1, three.centreY()), 0);
}

TEST(HelpView, DrawsTheChosenPaytableWithItsOddsAndTheBetColumnOnlyWithABet) {
    const core::layout::Rect card = core::layout::panelCard(false);
    platform::RecordingCanvas canvas;
    // Ten hits of ten pay 2000 times the bet, so a bet of 4 must put 8000 in the column looked for
    // below.
    screens::drawHelp(canvas, card, screens::helpSheet(10, 4));
    EXPECT_NE(canvas.findText("1 in 8,911,711"), nullptr);
    EXPECT_NE(canvas.findText("AT BET 4"), nullptr);
    EXPECT_NE(canvas.findText("8000"), nullptr);  // 10 hits at bet 4
    // The exact return, said as what comes back of a bet, then split.
    EXPECT_NE(canvas.findText("Pays back 91.9993% of what is bet:"), nullptr);
    EXPECT_NE(canvas.findText("43.5345% in games,"), nullptr);
    EXPECT_NE(canvas.findText("48.4648% in free plays."), nullptr);
    for (const auto& call : canvas.calls()) {
        EXPECT_GE(call.x, card.x) << call.text;
        EXPECT_LE(call.x + call.w, card.x + card.w) << call.text;
        EXPECT_GE(call.y, card.y) << call.text;
        // A text's box is its top edge; a line of the medium size is 22 units tall.
        EXPECT_LE(call.y + (call.isText ? 22 : call.h), card.y + card.h) << call.text;
    }
    // The canvas keeps its calls until cleared; without this the column heading of the first
    // drawing would still be found in the check below.
    canvas.clear();
    screens::drawHelp(canvas, card, screens::helpSheet(3, 0));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    for (const auto& call : canvas.texts())
        EXPECT_EQ(call.text.rfind("AT BET", 0), std::string::npos);
    EXPECT_NE(canvas.findText("18"), nullptr);  // 3 of 3
}

// The help says what the credits are and that the odds never change, in the lines drawn.
TEST(HelpView, SaysThePlayMoneyAndTheUnchangingOdds) {
    const core::layout::Rect card = core::layout::panelCard(false);
    platform::RecordingCanvas canvas;
    screens::drawHelp(canvas, card, screens::helpSheet(10, 0));
    std::string said;
    // The drawn lines are joined with spaces so that a sentence wrapped over several text calls
    // can still be found whole.
    for (const auto& call : canvas.texts()) said += call.text + " ";
    for (const char* words : {"Credits are play money: no real-money value, never bought or "
                              "cashed out.",
                              "The odds never change or adapt: each draw is 20 of 80, "
                              "independent and uniform; every game returns the same."})
        EXPECT_NE(said.find(words), std::string::npos) << words;
}

// Every key the keyboard has is named with what it does, in lines that stand below the
// paytable's last row and above CLOSE and the note beside it.
TEST(HelpView, NamesEveryKeyBetweenThePaytableAndClose) {
    const core::layout::Rect card = core::layout::panelCard(false);
    platform::RecordingCanvas canvas;
    screens::drawHelp(canvas, card, screens::helpSheet(10, 0));
    std::string said;
    // Zero stands for a position not met yet; the loop relies on this in keysTop to ignore texts
    // drawn before the key list starts.
    double keysTop = 0, keysBottom = 0, lastRowBottom = 0, noteTop = 0;
    constexpr double kSmallLine = 17, kMediumLine = 22;  // the text sizes in layout units
    for (const auto& call : canvas.texts()) {
        said += call.text + " ";
        if (call.text.rfind("Keys:", 0) == 0) keysTop = call.y;
        // The list may wrap, so each later text at or below its first line moves the bottom down,
        // in drawing order. The note beside CLOSE is left out, since it is the limit the list is
        // measured against.
        if (keysTop > 0 && call.y >= keysTop && call.text.rfind("Pays are", 0) != 0)
            keysBottom = call.y + kSmallLine;
        if (call.text.rfind("Pays are", 0) == 0) noteTop = call.y;
        if (call.text == "1 in 21.84") lastRowBottom = call.y + kMediumLine;  // 0 hits of 10
    }
    for (const char* key :
         {"Space START (PLAY in the lobby)", "B bet one", "M bet max", "Q quick pick", "E erase",
          "S speed", "A autoplay", "T turbo", "O hot and cold", "G settings", "H help", "R recall",
          "Escape back", "arrows: the board", "Tab, Shift+Tab: every control", "Enter presses"})
        EXPECT_NE(said.find(key), std::string::npos) << key;
    // The comparisons below mean something only if the key list was found, so the test stops here
    // when keysTop is still 0.
    ASSERT_GT(keysTop, 0);
    EXPECT_GE(keysTop, lastRowBottom);
    EXPECT_LE(keysBottom, noteTop);
    EXPECT_LE(keysBottom, screens::panelCloseBox(card).y);
}

// The figures agree with each other, and the expectations rely on it: 3 wins and 5 losses make 8
// games, 12.50 won at 3 spots and 262.50 lost at 10 make the overall loss of 250, and the 10-spot
// catches 770 + 150 + 60 + 18 + 2 make 1000. Change one and its partners must follow.
core::GameState playedRecord() {
    core::GameState s;
    s.wins = 3;
    s.losses = 5;
    s.zerohits = 1;
    s.bestwin = 1250.5;
    s.overall = -250;
    s.bonuses = 2;
    s.bonuscredits = 37.75;
    s.bonuswins = 7;
    s.gooseeggs = 1;
    s.ball3 = 12.5;
    s.ball10 = -262.5;
    s.ball10games = 1000;
    s.ball10h0 = 770;
    s.ball10h4 = 150;
    s.ball10h5 = 60;
    s.ball10h6 = 18;
    s.ball10h7 = 2;
    return s;
}

TEST(StatsSheet, ShowsTheRecordsFiguresReadably) {
    const screens::StatsSheet sheet = screens::statsSheet(playedRecord());
    // Finds a line by its label, first in the summary and then in the list by spot count, so the
    // checks don't depend on the order of lines.
    const auto value = [&](const std::string& label) -> const screens::StatLine& {
        for (const auto& line : sheet.summary)
            if (line.label == label) return line;
        for (const auto& line : sheet.bySpots)
            if (line.label == label) return line;
        // The lambda returns a reference, so the fallback has to outlive the call, hence static.
        // Its value shows up in the failure message when a label does not exist.
        static const screens::StatLine none{"", "missing", {}};
        return none;
    };
    EXPECT_EQ(value("GAMES").value, "8");
    // 3 wins in 8 games are 37.5%.
    EXPECT_EQ(value("WINS").value, "3 (37.5%)");
    EXPECT_EQ(value("BEST WIN").value, "$1250.50");
    // A loss is told by the word and not by a minus sign, and whole amounts carry no cents; an
    // untouched spot count below reads $0 with neither word.
    EXPECT_EQ(value("OVERALL").value, "LOST $250");
    EXPECT_EQ(value("BONUS PAY").value, "$37.75");
    EXPECT_EQ(value("BONUSES THAT PAID NOTHING").value, "1");
    EXPECT_EQ(value("3 SPOTS").value, "WON $12.50");
    EXPECT_EQ(value("4 SPOTS").value, "$0");
    EXPECT_EQ(value("10 SPOTS").value, "LOST $262.50");
    EXPECT_EQ(sheet.bySpots.size(), 8U);

    // A first launch: nothing divides by zero.
    const screens::StatsSheet fresh = screens::statsSheet(core::GameState{});
    // With no games there is no share to compute, and the text must still be a plain 0%.
    EXPECT_EQ(fresh.summary[1].value, "0 (0%)");
    for (const auto& bar : fresh.catches) {
        EXPECT_EQ(bar.games, 0);
        EXPECT_EQ(bar.expected, 0);
    }
}

TEST(StatsSheet, CatchBarsAreTheRecordsCountsBesideTheExactExpectation) {
    const screens::StatsSheet sheet = screens::statsSheet(playedRecord());
    // Eight bars: one for 0 to 3 hits together, then one each for 4 to 10. The fixed indexes below
    // need that count to hold.
    ASSERT_EQ(sheet.catches.size(), 8U);
    const odds::SpotSheet ten = odds::spotSheet(10);
    double belowFour = 0;
    for (int h = 0; h <= 3; ++h)
        belowFour += static_cast<double>(ten.rows[static_cast<std::size_t>(h)].probability.value());
    EXPECT_EQ(sheet.catches[0].label, "0-3");
    EXPECT_EQ(sheet.catches[0].games, 770);
    EXPECT_NEAR(sheet.catches[0].expected, 1000 * belowFour, 1e-9);
    EXPECT_EQ(sheet.catches[0].expectedText, "788");  // 787.93
    double expectedInAll = 0;
    // Bar i stands for i + 3 hits, so bar 1 is 4 hits and bar 7 is 10; the same shift picks the
    // row of the odds sheet.
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_EQ(sheet.catches[i].label, std::to_string(i + 3));
        EXPECT_NEAR(sheet.catches[i].expected,
                    1000 * static_cast<double>(ten.rows[i + 3].probability.value()), 1e-9);
    }
    for (const auto& bar : sheet.catches) expectedInAll += bar.expected;
    // The bars cover each possible catch once, so their probabilities add up to 1 and the expected
    // counts to the 1000 games played.
    EXPECT_NEAR(expectedInAll, 1000, 1e-9);
    EXPECT_EQ(sheet.catches[1].expectedText, "147");     // 147.32
    EXPECT_EQ(sheet.catches[3].expectedText, "11.5");    // 11.48
    EXPECT_EQ(sheet.catches[5].expectedText, "0.14");    // 0.135
    EXPECT_EQ(sheet.catches[7].expectedText, "< 0.01");  // 1.12e-4
    // Bar 4 is 7 hits, which the record holds 2 of.
    EXPECT_EQ(sheet.catches[4].gamesText, "2");
}

TEST(StatsSheet, ExpectedCountsAndTheTenSpotGamesReadAsWords) {
    // The values sit around the points where the format changes: no decimals from 100 up, one from
    // 1, two from 0.01, and below that only a bound. 0.0099 would round to 0.01 but must read as
    // less than it, while an exact 0 stays 0.
    const std::pair<double, const char*> expected[] = {
        {787.93, "788"},        {100, "100"},       {99.94, "99.9"},
        {11.48, "11.5"},        {1, "1.0"},         {0.135, "0.14"},
        {0.05, "0.05"},         {0.01, "0.01"},     {0.0099, "< 0.01"},
        {6.1e-3, "< 0.01"},     {1.1e-7, "< 0.01"}, {0, "0"},
        {1234567, "1,234,567"},
    };
    for (const auto& [value, text] : expected)
        EXPECT_EQ(screens::expectedCountText(value), text) << value;

    // Only a count of exactly 1 takes the singular. The count is stored as a double, so a fraction
    // is possible and is shown with two decimals.
    const std::pair<double, const char*> games[] = {
        {0, "in 0 games with 10 spots marked"},      {1, "in 1 game with 10 spots marked"},
        {2, "in 2 games with 10 spots marked"},      {1000, "in 1,000 games with 10 spots marked"},
        {1.5, "in 1.50 games with 10 spots marked"},  // an edited save file
    };
    for (const auto& [count, text] : games) {
        core::GameState s;
        s.ball10games = count;
        EXPECT_EQ(screens::statsSheet(s).tenSpotGames, text);
    }
}

// A generous box round a text call: every glyph of the fonts fits in it.
core::layout::Rect textBox(const platform::RecordingCanvas::Call& call) {
    const double charWidth = call.size == platform::FontSize::Small    ? 9
                             : call.size == platform::FontSize::Medium ? 12
                                                                       : 18;
    const double lineHeight = call.size == platform::FontSize::Small    ? 21
                              : call.size == platform::FontSize::Medium ? 27
                                                                        : 40;
    std::size_t longest = 0;
    std::size_t lines = 1;
    std::size_t from = 0;
    // Measures each line that ends in a newline and counts the lines. For "AB\nCDE" it leaves
    // longest at 2, lines at 2 and from at 3.
    for (std::size_t at; (at = call.text.find('\n', from)) != std::string::npos; from = at + 1) {
        longest = std::max(longest, at - from);
        ++lines;
    }
    // The last line has no newline after it, so the loop never measures it; in the example it has
    // 6 - 3 = 3 characters and becomes the longest.
    longest = std::max(longest, call.text.size() - from);
    const double w = charWidth * static_cast<double>(longest);
    // The recorded x is the left edge, right edge or middle of the text, depending on its
    // alignment. Five small characters are 45 wide, so centred at 100 they start at 77.5.
    const double x = call.align == platform::Align::Left    ? call.x
                     : call.align == platform::Align::Right ? call.x - w
                                                            : call.x - w / 2;
    return {x, call.y, w, lineHeight * static_cast<double>(lines)};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: one from 0 to 10
// and one from 10 to 20 are apart.
bool overlap(const core::layout::Rect& a, const core::layout::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(HelpAndStatsViews, LeaveTheCloseButtonFree) {
    for (bool lobby : {true, false}) {
        const core::layout::Rect card = core::layout::panelCard(lobby);
        const core::layout::Rect close = screens::panelCloseBox(card);
        std::vector<std::pair<std::string, platform::RecordingCanvas>> drawn;
        for (int spots = game::kFewestSpots; spots <= game::kMostSpots; ++spots) {
            // Both bets are needed because the bet column is drawn only when there is a bet, which
            // changes the layout.
            for (int bet : {0, 10}) {
                drawn.push_back(
                    {"help " + std::to_string(spots) + " at " + std::to_string(bet), {}});
                // Draws straight into the canvas just stored. The reference from back() is used
                // before the next push_back, which may move the elements.
                screens::drawHelp(drawn.back().second, card, screens::helpSheet(spots, bet));
            }
        }
        // Counts of eight and nine digits make the texts of the chart wide, which is where they
        // could run into the button.
        core::GameState big = playedRecord();
        big.ball10games = 123456789;
        big.ball10h0 = 98765432;
        for (const core::GameState& s : {core::GameState{}, playedRecord(), big}) {
            drawn.push_back({"stats of " + std::to_string(s.ball10games), {}});
            screens::drawStats(drawn.back().second, card, screens::statsSheet(s));
        }
        for (const auto& [what, canvas] : drawn) {
            for (const auto& call : canvas.calls()) {
                // For text the box is estimated from its characters, size and alignment; shapes
                // use the rectangle they were recorded with.
                const core::layout::Rect box =
                    call.isText ? textBox(call)
                                : core::layout::Rect{call.x, call.y, call.w, call.h};
                EXPECT_FALSE(overlap(box, close))
                    << what << ": " << call.text << " at " << call.x << ", " << call.y;
            }
        }
    }
}

TEST(StatsSheet, AnEditedSaveFileShowsItsValuesWithoutBreakingTheChart) {
    core::GameState s = playedRecord();
    s.ball10h4 = -3;
    // An infinite number of games would make the expected counts infinite too, so they are
    // expected to be 0 for each bar.
    s.ball10games = std::numeric_limits<double>::infinity();
    s.wins = 1e300;
    const screens::StatsSheet sheet = screens::statsSheet(s);
    EXPECT_EQ(sheet.catches[1].gamesText, "-3");
    for (const auto& bar : sheet.catches) EXPECT_EQ(bar.expected, 0);
    const double top = screens::chartTop(sheet);
    // The negative count does not matter for the scale; the largest count left is 770, and the
    // next power of ten above it is 1000.
    EXPECT_EQ(top, 1000);
    // A negative count has no length to draw, though its text still shows the value as stored.
    EXPECT_EQ(screens::chartLength(-3, top, 200), 0);
    platform::RecordingCanvas canvas;
    const core::layout::Rect card = core::layout::panelCard(true);
    screens::drawStats(canvas, card, sheet);
    for (const auto& call : canvas.calls()) {
        EXPECT_TRUE(std::isfinite(call.w)) << call.text;
        EXPECT_GE(call.w, 0);
        EXPECT_LE(call.x + call.w, card.x + card.w) << call.text;
        EXPECT_LE(call.y + (call.isText ? 22 : call.h), card.y + card.h) << call.text;
    }
}

TEST(StatsView, BarsGrowWithTheCountOnALogScaleUpToTheChartsEnd) {
    EXPECT_EQ(screens::chartLength(0, 1000, 200), 0);
    // The length is log10(1 + count) over log10(1 + top), times the full length. Adding 1 puts a
    // count of 0 at length 0, and 999 gives exactly 3 on top of the fraction, about 199.97 of 200.
    EXPECT_NEAR(screens::chartLength(999, 1000, 200), 200 * 3 / std::log10(1001.0), 1e-9);
    // A count beyond the top of the scale stops at the full length instead of running off the
    // chart.
    EXPECT_EQ(screens::chartLength(1e9, 1000, 200), 200);
    EXPECT_LT(screens::chartLength(1, 1000, 200), screens::chartLength(2, 1000, 200));
    screens::StatsSheet sheet;
    // With no bars at all the scale still needs a top, and 10 keeps the logarithm it is divided by
    // above zero.
    EXPECT_EQ(screens::chartTop(sheet), 10);
    // 1001 is just past 1000, so the top must move on to the next power of ten.
    sheet.catches.push_back({"0-3", 1001, 768, "", ""});
    EXPECT_EQ(screens::chartTop(sheet), 10000);
}

}  // namespace
