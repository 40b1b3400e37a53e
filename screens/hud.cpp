#include "screens/hud.h"

#include <array>
#include <string_view>

#include "core/denominations.h"
#include "core/layout.h"
#include "core/number_text.h"
#include "core/palette.h"
#include "game/crown.h"
#include "game/curtains.h"
#include "game/paytable.h"

namespace screens {

using core::GameState;
using platform::Align;
using platform::Canvas;
using platform::Color;
using platform::FontSize;
namespace layout = core::layout;
namespace palette = core::palette;

namespace {

constexpr double kBoxPadding = 6;
constexpr double kBarValueOffset = 28;  // value line below the label in the bottom bar
constexpr double kSideLabelOffset = 10;
constexpr double kSideValueOffset = 6;
constexpr double kDenomLabelOffset = 16;
constexpr double kHintShadow = 1;
constexpr double kLabelLineHeight = 22;
constexpr double kBallInset = 4;  // the last number's ball inside its marker's gold rim
constexpr double kBallTop = 8;    // below the crown's band
constexpr double kCapsDrop =
    3.5;  // capitals sit high in their line: lower two lines to centre them

constexpr std::array<std::string_view, 5> kBonusHint{
    "FREE PLAY BONUS", "Starts When Last", "Number Hits A", "Marked Spot In A", "Winning Game."};

void barLabel(Canvas& canvas, std::string_view label, const layout::Rect& box) {
    canvas.text(label, box.x + kBoxPadding, box.y + kBoxPadding, palette::kWhite, Align::Left,
                FontSize::Small);
}
void barValue(Canvas& canvas, const std::string& value, const layout::Rect& box) {
    canvas.text(value, box.x + box.w - kBoxPadding, box.y + kBarValueOffset, palette::kYellow,
                Align::Right, FontSize::Medium);
}
void sideLabel(Canvas& canvas, std::string_view label, const layout::Rect& box) {
    canvas.text(label, box.x + kBoxPadding, box.y + kSideLabelOffset, palette::kWhite, Align::Left,
                FontSize::Small);
}
void sideValue(Canvas& canvas, const std::string& value, const layout::Rect& box) {
    canvas.text(value, box.x + box.w - kBoxPadding, box.y + kSideValueOffset, palette::kYellow,
                Align::Right, FontSize::Medium);
}

void drawHudLabels(Canvas& canvas) {
    barLabel(canvas, "BET", layout::kBetBox);
    barLabel(canvas, "PAID", layout::kPaidBox);
    barLabel(canvas, "CREDIT", layout::kCreditBox);
    sideLabel(canvas, "MARKED", layout::kMarkedBox);
    sideLabel(canvas, "HIT", layout::kHitBox);
}

void drawDenominationLabel(const GameState& s, Canvas& canvas, GameScreenTexts& texts) {
    const std::string& label = texts.denomination(s.denom, core::denominationLabel);
    if (label.empty()) return;
    const auto& box = layout::kDenomLabel;
    canvas.text(label, box.centreX(), box.y + kDenomLabelOffset, palette::kYellow, Align::Center,
                FontSize::Medium);
}

void drawBonusHint(Canvas& canvas) {
    double y = layout::kHintTop;
    for (std::string_view line : kBonusHint) {
        canvas.text(line, layout::kHintCentreX + kHintShadow, y + kHintShadow, palette::kBlack,
                    Align::Center, FontSize::Small);
        canvas.text(line, layout::kHintCentreX, y, palette::kYellow, Align::Center,
                    FontSize::Small);
        y += layout::kHintLineHeight;
    }
}

std::string dollarsText(double value) {
    return "$" + core::numberText(value);
}

void drawHudValues(const GameState& s, Canvas& canvas, GameScreenTexts& texts) {
    barValue(canvas, texts.bet(s.bet), layout::kBetBox);
    barValue(canvas, texts.paid(s.paid), layout::kPaidBox);
    barValue(canvas,
             s.showcredits == 1 ? texts.credits(s.credits) : texts.dollars(s.credit, dollarsText),
             layout::kCreditBox);
    sideValue(canvas, texts.marked(s.numberspicked), layout::kMarkedBox);
    sideValue(canvas, texts.hit(s.hit), layout::kHitBox);
}

void drawInstructionLine(const GameState& s, Canvas& canvas) {
    const std::string_view text =
        s.session == 0 ? "MAKE BET - MARK SPOTS AND TOUCH START" : "CHANGE BET OR TOUCH START";
    canvas.text(text, layout::kInstructionCentreX, layout::kInstructionTop, palette::kWhite,
                Align::Center, FontSize::Medium);
}

// The rows that pay for the marked count, each blinking red while the hits equal its count;
// "WIN" takes the colour of the last HITS cell drawn.
void drawPaytableColumn(const GameState& s, Canvas& canvas, GameScreenTexts& texts) {
    const double top = layout::kPaytableTop;
    const double step = layout::kPaytableLineHeight;
    canvas.text("HITS", layout::kPaytableLeft, top, palette::kBlue, Align::Left, FontSize::Small);

    const auto& rows = texts.paytable(s);
    auto rowColor = [&](int hits) {
        return s.colorchange == 1 && s.hit == hits ? palette::kRed : palette::kBlue;
    };

    Color last = palette::kBlue;
    double y = top + step;
    for (const auto& row : rows) {
        last = rowColor(row.hits);
        canvas.text(row.hitsText, layout::kPaytableLeft, y, last, Align::Left, FontSize::Small);
        y += step;
    }
    canvas.text("WIN", layout::kPaytableRight, top, last, Align::Right, FontSize::Small);
    y = top + step;
    for (const auto& row : rows) {
        canvas.text(row.winText, layout::kPaytableRight, y, rowColor(row.hits), Align::Right,
                    FontSize::Small);
        y += step;
    }
}

void drawTwoLines(Canvas& canvas, std::string_view first, std::string_view second, Color color) {
    canvas.text(first, layout::kLastNumberLabelX, layout::kLastNumberLabelY, color, Align::Left,
                FontSize::Small);
    canvas.text(second, layout::kLastNumberLabelX, layout::kLastNumberLabelY + kLabelLineHeight,
                color, Align::Left, FontSize::Small);
}

// The two counters centred in the last-number window, which has no marker then.
void drawFreePlayCounters(const GameState& s, Canvas& canvas, GameScreenTexts& texts) {
    const auto bonusWon = [](double v) { return "BONUS CREDITS WON = " + core::numberText(v); };
    const auto plays = [](double v) { return "PLAYS: " + core::numberText(v); };
    const auto playsLeft = [](double v) { return "PLAYS LEFT: " + core::numberText(v); };
    canvas.text(texts.bonusWon(s.bonuspaid, bonusWon), layout::kInstructionCentreX,
                layout::kInstructionTop, palette::kLightGreen, Align::Center, FontSize::Medium);
    const layout::Rect& window = layout::kLastNumberWindow;
    const double top = window.centreY() - kLabelLineHeight + kCapsDrop;
    canvas.text(texts.plays(s.spins, plays), window.centreX(), top, palette::kRed, Align::Center,
                FontSize::Small);
    canvas.text(texts.playsLeft(core::kFreePlays - s.spins, playsLeft), window.centreX(),
                top + kLabelLineHeight, palette::kRed, Align::Center, FontSize::Small);
}

// The number whose spot the board's marker stands on, or 0 when there is none (of two
// markers on the board, the later).
int markedLastNumber(const core::World& world) {
    int number = 0;
    world.scene.each<game::Crown>([&](const game::Crown& crown) {
        if (crown.spot != 0) number = crown.spot;
    });
    return number;
}

// Inside the frame of the marker beside the label, below its crown: the last number as a ball,
// red for a hit and white for a miss, as its spot shows it. The board's marker says which
// number, since free plays draw balls of their own after it was placed.
void drawLastNumberInItsFrame(const core::World& world, Canvas& canvas) {
    const game::Crown* beside = nullptr;
    world.scene.each<game::Crown>([&](const game::Crown& crown) {
        if (crown.spot == 0) beside = &crown;
    });
    const int number = markedLastNumber(world);
    if (!beside || !beside->visible || number == 0) return;
    const int look = world.s.spot(number) == core::SpotHit ? core::SpotHit : core::SpotDrawn;
    const layout::Rect& frame = layout::kLastNumberCrown;
    canvas.sprite(core::spotPicture(number), look, frame.x + kBallInset, frame.y + kBallTop,
                  frame.w - 2 * kBallInset, frame.h - kBallTop - kBallInset);
}

// While the last curtain closes the free-play title is gone but the free plays are not over,
// so the hint stays hidden: the title's still picture keeps its plaque from standing empty.
void drawFreePlayTitleUnderTheCurtain(const core::World& world, Canvas& canvas) {
    if (world.s.bonusauto != 1 || world.scene.exists<game::BonusText>()) return;
    const layout::Rect& box = layout::kBonusText;
    canvas.sprite(core::pictureId(core::Picture::BonusText), 0, box.x, box.y, box.w, box.h);
}

}  // namespace

const std::vector<GameScreenTexts::PaytableRow>& GameScreenTexts::paytable(const GameState& s) {
    const bool freePlay = s.bonusauto == 1;
    if (paytableMade_ && s.numberspicked == spots_ && s.bet == bet_ && freePlay == freePlay_)
        return rows_;
    paytableMade_ = true;
    spots_ = s.numberspicked;
    bet_ = s.bet;
    freePlay_ = freePlay;
    rows_.clear();
    const int spots = static_cast<int>(s.numberspicked);
    const bool listed = s.numberspicked >= game::kFewestSpots &&
                        s.numberspicked <= game::kMostSpots && s.numberspicked == spots;
    if (!listed) return rows_;
    for (int hits : game::listingRows(spots))
        rows_.push_back({hits, core::numberText(hits),
                         core::numberText(game::pay(s.bet, spots, hits, freePlay))});
    return rows_;
}

void drawGameScreenText(const core::World& world, Canvas& canvas, GameScreenTexts& texts) {
    const GameState& s = world.s;
    drawFreePlayTitleUnderTheCurtain(world, canvas);
    drawLastNumberInItsFrame(world, canvas);
    drawHudLabels(canvas);
    drawDenominationLabel(s, canvas, texts);
    if (s.bonusauto == 0) drawBonusHint(canvas);
    drawHudValues(s, canvas, texts);
    if (s.ispicking == 0) drawInstructionLine(s, canvas);
    drawPaytableColumn(s, canvas, texts);
    if (s.gameover == 1 && s.bonusauto == 0) drawTwoLines(canvas, "LAST", "NUMBER", palette::kRed);
    if (s.bonusauto == 1) drawFreePlayCounters(s, canvas, texts);
}

}  // namespace screens
