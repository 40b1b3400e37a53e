#include "screens/recall_panel.h"

#include <algorithm>
#include <string>

#include "core/denominations.h"
#include "core/number_text.h"
#include "core/palette.h"
#include "core/pictures.h"
#include "screens/hud.h"

namespace screens {

namespace layout = core::layout;
namespace palette = core::palette;
using platform::Align;
using platform::FontSize;

namespace {

// The game screen's board made smaller, right of the ticket, with the balls' order under it.
constexpr double kBoardScale = 0.82;
constexpr double kBoardLeft = 296;  // from the card's left edge
constexpr double kBoardTop = 58;    // from the card's top edge
constexpr double kTicketLeft = kPanelControlMargin;
constexpr double kTicketTop = 64;
constexpr double kTicketLine = 30;
constexpr double kControlGap = 10;
constexpr int kAllControls = 4;
constexpr double kNoticeFromBoardLeft = 20;

// What the game paid in: a denomination that is not one of the seven (only an edited save
// file gives one) is recorded as it was and counted, as the game counts it, at 0.25 dollars.
std::string dollars(double credits, double denom) {
    return "$" + core::numberText(credits * core::dollarsPerCredit(denom));
}

std::string denominationText(double denom) {
    if (core::isDenomination(denom)) return denominationLabel(denom);
    return "ODD, AS " + denominationLabel(core::kDenominations[0].cents);
}

layout::Rect at(const layout::Rect& card, double x, double y, const layout::Rect& size) {
    return {card.x + x, card.y + y, size.w, size.h};
}

bool inside(const layout::Rect& r, double x, double y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

}  // namespace

const core::RecalledGame* RecallPanel::shown() const {
    const auto& games = world_.history.games;
    return game_ < static_cast<int>(games.size()) ? &games[static_cast<std::size_t>(game_)]
                                                  : nullptr;
}

layout::Rect RecallPanel::controlBox(Control control) const {
    const layout::Rect c = card();
    const double y = c.h - kPanelControlsFromBottom;
    const double step = layout::kPanelButton.w + kControlGap;
    switch (control) {
        case Control::Older:
            return at(c, kTicketLeft, y, layout::kPanelButton);
        case Control::Newer:
            return at(c, kTicketLeft + step, y, layout::kPanelButton);
        case Control::PreviousPlay:
            return at(c, kBoardLeft + 20, y, layout::kPanelButton);
        case Control::NextPlay:
            break;
    }
    return at(c, kBoardLeft + 20 + step + 150, y, layout::kPanelButton);
}

bool RecallPanel::controlEnabled(Control control) const {
    const core::RecalledGame* g = shown();
    const int games = static_cast<int>(world_.history.games.size());
    switch (control) {
        case Control::Older:
            return game_ + 1 < games;
        case Control::Newer:
            return game_ > 0;
        case Control::PreviousPlay:
            return g && play_ > 0;
        case Control::NextPlay:
            break;
    }
    return g && play_ < static_cast<int>(g->plays.size());
}

void RecallPanel::use(Control control) {
    if (!controlEnabled(control)) return;
    switch (control) {
        case Control::Older:
            ++game_;
            play_ = 0;
            break;
        case Control::Newer:
            --game_;
            play_ = 0;
            break;
        case Control::PreviousPlay:
            --play_;
            break;
        case Control::NextPlay:
            ++play_;
            break;
    }
}

void RecallPanel::pressedInside(double x, double y) {
    for (int i = 0; i < kAllControls; ++i) {
        const auto control = static_cast<Control>(i);
        if (inside(controlBox(control), x, y)) {
            if (controlEnabled(control)) world_.play(core::SoundId::MenuSelect);
            use(control);
            return;
        }
    }
}

bool RecallPanel::key(PanelKey key) {
    switch (key) {
        case PanelKey::Left:
            use(Control::Older);
            return true;
        case PanelKey::Right:
            use(Control::Newer);
            return true;
        case PanelKey::Up:
            use(Control::PreviousPlay);
            return true;
        case PanelKey::Down:
            use(Control::NextPlay);
            return true;
        case PanelKey::Enter:
            break;
    }
    return false;
}

void RecallPanel::drawControl(platform::Canvas& canvas, Control control, const char* label) const {
    drawPanelButton(canvas, controlBox(control), label, controlEnabled(control));
}

// Each spot as the board showed it when the game (or the free play shown) ended: a marked
// spot a ball hit, a marked one it missed, a ball on an unmarked spot; the crown stands on
// the game's last ball.
void RecallPanel::drawBoard(platform::Canvas& canvas, const core::RecalledGame& g) const {
    const layout::Rect c = card();
    const std::vector<int>& drawn =
        play_ == 0 ? g.drawn : g.plays[static_cast<std::size_t>(play_ - 1)].drawn;
    const auto cell = [&](int k) {
        const layout::Rect full = layout::spot(k);
        return layout::Rect{c.x + kBoardLeft + (full.x - layout::kSpotLeft) * kBoardScale,
                            c.y + kBoardTop + (full.y - layout::kSpotRowY[0]) * kBoardScale,
                            full.w * kBoardScale, full.h * kBoardScale};
    };
    for (int k = 1; k <= core::kSpots; ++k) {
        const bool marked = std::find(g.marked.begin(), g.marked.end(), k) != g.marked.end();
        const bool ball = std::find(drawn.begin(), drawn.end(), k) != drawn.end();
        const core::SpotState state = marked && ball ? core::SpotHit
                                      : marked       ? core::SpotMarked
                                      : ball         ? core::SpotDrawn
                                                     : core::SpotEmpty;
        const layout::Rect r = cell(k);
        canvas.sprite(core::spotPicture(k), state, r.x, r.y, r.w, r.h);
    }
    if (play_ == 0 && !drawn.empty()) {
        const layout::Rect r = cell(drawn.back());
        canvas.sprite(core::pictureId(core::Picture::Crown), 0, r.x, r.y, r.w, r.h);
    }
    // The order the balls came in, under the board.
    std::string order;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        order += (i == 0 ? "" : i == 10 ? "\n" : " ") + std::to_string(drawn[i]);
    const layout::Rect last = cell(core::kSpots);
    const double boardCentre = (cell(1).x + last.x + last.w) / 2;
    canvas.text("BALLS IN THE ORDER DRAWN:  " + order, boardCentre, last.y + last.h + 6,
                palette::kBlue, Align::Center, FontSize::Small);
}

void RecallPanel::drawTicket(platform::Canvas& canvas, const core::RecalledGame& g) const {
    const layout::Rect c = card();
    const double x = c.x + kTicketLeft;
    double y = c.y + kTicketTop;
    const auto line = [&](const std::string& label, const std::string& value,
                          platform::Color colour = palette::kWhite) {
        canvas.text(label, x, y, palette::kYellow, Align::Left, FontSize::Small);
        canvas.text(value, x + 214, y, colour, Align::Right, FontSize::Small);
        y += kTicketLine;
    };
    if (!g.recorded()) {
        if (g.firstGame == g.game) {
            line("GAME", core::numberText(g.game));
        } else {
            line("FROM GAME", core::numberText(g.firstGame));
            line("TO GAME", core::numberText(g.game));
        }
        y += kTicketLine / 2;
        canvas.text("NOT RECORDED", x, y, palette::kRed, Align::Left, FontSize::Medium);
        return;
    }
    line("GAME", core::numberText(g.game));
    line("DENOMINATION", denominationText(g.denom));
    line("BET", core::numberText(g.bet) + " (" + dollars(g.bet, g.denom) + ")");
    line("MARKED", std::to_string(g.marked.size()));
    line("HIT", std::to_string(g.hits));
    line("PAID", core::numberText(g.paid) + " (" + dollars(g.paid, g.denom) + ")",
         g.paid > 0 ? palette::kGreen : palette::kWhite);
    if (g.bonus) {
        line("FREE PLAYS", std::to_string(g.plays.size()) + " OF 12");
        line("BONUS TOTAL",
             core::numberText(g.bonusTotal()) + " (" + dollars(g.bonusTotal(), g.denom) + ")",
             g.bonusTotal() > 0 ? palette::kGreen : palette::kWhite);
    }
    if (play_ > 0) {
        const auto& play = g.plays[static_cast<std::size_t>(play_ - 1)];
        y += kTicketLine / 2;
        canvas.text("FREE PLAY " + std::to_string(play_), x, y, palette::kOrange, Align::Left,
                    FontSize::Medium);
        y += kTicketLine + 4;
        line("HIT", std::to_string(play.hits));
        line("PAID", core::numberText(play.paid) + " (" + dollars(play.paid, g.denom) + ")",
             play.paid > 0 ? palette::kGreen : palette::kWhite);
    }
    if (g.end == core::GameEnd::Left) {
        y += kTicketLine / 2;
        canvas.text(g.bonus ? "LEFT DURING THE\nFREE PLAYS" : "LEFT BEFORE\nIT ENDED", x, y,
                    palette::kRed, Align::Left, FontSize::Medium);
    }
}

void RecallPanel::drawContent(platform::Canvas& canvas) {
    const layout::Rect c = card();
    const auto& games = world_.history.games;
    const core::RecalledGame* g = shown();
    std::string title = "GAME RECALL";
    if (g)
        title += "   " + std::to_string(game_ + 1) + " OF " + std::to_string(games.size()) +
                 (game_ == 0 ? ", THE LAST GAME" : "");
    canvas.text(title, c.centreX(), c.y + 18, palette::kYellow, Align::Center, FontSize::Medium);
    if (!g) {
        canvas.text("NO GAMES YET.\nTHE LAST TEN GAMES PLAYED ARE KEPT HERE.", c.centreX(),
                    c.centreY() - 30, palette::kWhite, Align::Center, FontSize::Medium);
    } else {
        drawTicket(canvas, *g);
        if (!g->recorded()) {
            const bool one = g->firstGame == g->game;
            canvas.text(one ? "THIS GAME WAS COUNTED IN THE\nSTATISTICS, BUT THE GAME STOPPED\n"
                              "BEFORE IT WAS RECORDED HERE."
                            : "THESE GAMES WERE COUNTED IN THE\nSTATISTICS, BUT THEY WERE\n"
                              "NOT RECORDED HERE.",
                        c.x + kBoardLeft + kNoticeFromBoardLeft, c.y + kBoardTop + 80,
                        palette::kWhite, Align::Left, FontSize::Medium);
        } else {
            drawBoard(canvas, *g);
        }
        if (g->bonus) {
            const layout::Rect prev = controlBox(Control::PreviousPlay);
            const layout::Rect next = controlBox(Control::NextPlay);
            const std::string view = play_ == 0 ? "THE GAME" : "FREE PLAY " + std::to_string(play_);
            canvas.text(view, (prev.x + prev.w + next.x) / 2, prev.y + 11, palette::kOrange,
                        Align::Center, FontSize::Medium);
            drawControl(canvas, Control::PreviousPlay, "<");
            drawControl(canvas, Control::NextPlay, ">");
        }
        drawControl(canvas, Control::Older, "< OLDER");
        drawControl(canvas, Control::Newer, "NEWER >");
    }
}

}  // namespace screens
