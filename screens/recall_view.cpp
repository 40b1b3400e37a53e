#include "screens/recall_view.h"

#include "core/palette.h"
#include "core/pictures.h"
#include "screens/panel.h"

namespace screens {

namespace layout = core::layout;
namespace palette = core::palette;
using platform::Align;
using platform::FontSize;

namespace {

// All from the card's top left corner. The title's line:
constexpr double kTitleTop = 18;
// The game screen's board made smaller, right of the ticket, with the balls' order under it.
constexpr double kBoardScale = 0.82;
constexpr double kBoardLeft = 296;
constexpr double kBoardTop = 58;
constexpr double kBallOrderBelowBoard = 6;
// Where the board would be, for games counted but not recorded.
constexpr double kNoticeLeft = kBoardLeft + 20;
constexpr double kNoticeTop = kBoardTop + 80;
// With no game, the message stands this far above the card's middle.
constexpr double kNoGamesAboveCentre = 30;
// The ticket: a label on the left of each line, its value ending this far to the right.
constexpr double kTicketLeft = kPanelControlMargin;
constexpr double kTicketTop = 64;
constexpr double kTicketWidth = 214;
constexpr double kTicketLine = 30;
// A heading stands half a line apart, and the line after it a little further down.
constexpr double kHeadingGap = kTicketLine / 2;
constexpr double kBelowHeading = kTicketLine + 4;
// The controls: OLDER and NEWER under the ticket, the free-play arrows under the board with
// room between them for the name of the view shown, whose text sits this far below their top.
constexpr double kControlGap = 10;
constexpr double kPlayControlsLeft = kBoardLeft + 20;
constexpr double kViewNameWidth = 150;
constexpr double kViewNameDrop = 11;

layout::Rect at(const layout::Rect& card, double x, double y, const layout::Rect& size) {
    return {card.x + x, card.y + y, size.w, size.h};
}

// Spot k of the recall's board: the game screen's spot, scaled about the board's corner.
layout::Rect cell(const layout::Rect& card, int k) {
    const layout::Rect full = layout::spot(k);
    return layout::Rect{card.x + kBoardLeft + (full.x - layout::kSpotLeft) * kBoardScale,
                        card.y + kBoardTop + (full.y - layout::kSpotRowY[0]) * kBoardScale,
                        full.w * kBoardScale, full.h * kBoardScale};
}

void drawBoard(platform::Canvas& canvas, const layout::Rect& card, const RecallSheet& sheet) {
    for (int k = 1; k <= core::kSpots; ++k) {
        const layout::Rect r = cell(card, k);
        canvas.sprite(core::spotPicture(k), sheet.spots[static_cast<std::size_t>(k)], r.x, r.y, r.w,
                      r.h);
    }
    if (sheet.crownSpot != 0) {
        const layout::Rect r = cell(card, sheet.crownSpot);
        canvas.sprite(core::pictureId(core::Picture::Crown), 0, r.x, r.y, r.w, r.h);
    }
    const layout::Rect last = cell(card, core::kSpots);
    const double boardCentre = (cell(card, 1).x + last.x + last.w) / 2;
    canvas.text(sheet.ballOrder, boardCentre, last.y + last.h + kBallOrderBelowBoard,
                palette::kBlue, Align::Center, FontSize::Small);
}

void drawTicket(platform::Canvas& canvas, const layout::Rect& card, const RecallSheet& sheet) {
    const double x = card.x + kTicketLeft;
    double y = card.y + kTicketTop;
    for (const TicketLine& line : sheet.ticket) {
        if (line.kind == TicketLine::Kind::Heading) {
            y += kHeadingGap;
            canvas.text(line.label, x, y, line.color, Align::Left, FontSize::Medium);
            y += kBelowHeading;
            continue;
        }
        canvas.text(line.label, x, y, palette::kYellow, Align::Left, FontSize::Small);
        canvas.text(line.value, x + kTicketWidth, y, line.color, Align::Right, FontSize::Small);
        y += kTicketLine;
    }
}

}  // namespace

layout::Rect recallControlBox(const layout::Rect& card, RecallControl control) {
    const double y = card.h - kPanelControlsFromBottom;
    const double step = layout::kPanelButton.w + kControlGap;
    switch (control) {
        case RecallControl::Older:
            return at(card, kTicketLeft, y, layout::kPanelButton);
        case RecallControl::Newer:
            return at(card, kTicketLeft + step, y, layout::kPanelButton);
        case RecallControl::PreviousPlay:
            return at(card, kPlayControlsLeft, y, layout::kPanelButton);
        case RecallControl::NextPlay:
            break;
    }
    return at(card, kPlayControlsLeft + step + kViewNameWidth, y, layout::kPanelButton);
}

void drawRecall(platform::Canvas& canvas, const layout::Rect& card, const RecallSheet& sheet,
                const std::array<bool, kRecallControls>& enabled) {
    const auto control = [&](RecallControl which, const char* label) {
        drawPanelButton(canvas, recallControlBox(card, which), label,
                        enabled[static_cast<std::size_t>(which)]);
    };
    canvas.text(sheet.title, card.centreX(), card.y + kTitleTop, palette::kYellow, Align::Center,
                FontSize::Medium);
    if (!sheet.anyGame) {
        canvas.text(sheet.noGames, card.centreX(), card.centreY() - kNoGamesAboveCentre,
                    palette::kWhite, Align::Center, FontSize::Medium);
        return;
    }
    drawTicket(canvas, card, sheet);
    if (!sheet.notRecorded.empty())
        canvas.text(sheet.notRecorded, card.x + kNoticeLeft, card.y + kNoticeTop, palette::kWhite,
                    Align::Left, FontSize::Medium);
    else
        drawBoard(canvas, card, sheet);
    if (sheet.hasPlays) {
        const layout::Rect prev = recallControlBox(card, RecallControl::PreviousPlay);
        const layout::Rect next = recallControlBox(card, RecallControl::NextPlay);
        canvas.text(sheet.view, (prev.x + prev.w + next.x) / 2, prev.y + kViewNameDrop,
                    palette::kOrange, Align::Center, FontSize::Medium);
        control(RecallControl::PreviousPlay, "<");
        control(RecallControl::NextPlay, ">");
    }
    control(RecallControl::Older, "< OLDER");
    control(RecallControl::Newer, "NEWER >");
}

double recallSecondColumn(const layout::Rect& card) {
    return card.x + kBoardLeft - 26;
}

}  // namespace screens
