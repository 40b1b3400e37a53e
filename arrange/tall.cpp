// A phone held upright: the banner and the sign on top, the board across the width, the
// settings, autoplay and the panels' buttons below it, the small controls, then the paytable beside
// the hint, the last number, MARKED and HIT, and at the bottom, within the thumb's reach, the bar
// and BET ONE, BET MAX, START and HOME.
#include <algorithm>
#include <cmath>

#include "arrange/regions.h"

namespace arrange {

using namespace build;

namespace {
// Narrower than this, the game keeps to this shape in the middle of the area; wider (a
// tablet held upright), likewise.
constexpr double kNarrowest = 0.42;
constexpr double kWidest = 0.62;
constexpr double kGap = 3;
constexpr double kTextScale = 0.78;
constexpr double kSmallText = 0.72;
constexpr double kSpotShape = 0.9;  // a spot's width to its height
constexpr double kRowHeight = 46;   // of the small controls, the bar and the buttons

std::vector<Region> gameRegions(double left, double top, double width, double height) {
    const double scale = std::min(width / layout::kWidth, height / layout::kHeight);
    BoardSizes b{};
    b.margin = 2;
    b.columnGap = 1.5;
    b.rowGap = 3;
    b.strip = 22;
    b.spotWidth = (width - 2 * b.margin - 9 * b.columnGap) / 10;
    b.spotHeight = b.spotWidth / kSpotShape;

    const double bannerStrip = std::ceil(kBanner.h * scale);
    const double signHeight = 44;
    // What stands below the board, from the bottom up.
    const double buttonsTop = top + height - kRowHeight - kGap;
    const double barTop = buttonsTop - kRowHeight - kGap;
    const double boardTop = top + bannerStrip + signHeight + 2 * kGap;
    const double controlsTop = boardTop + b.height() + kGap;
    const double addedTop = controlsTop + kRowHeight + kGap;
    const double bandTop = addedTop + kRowHeight + kGap;
    const double band = barTop - kGap - bandTop;
    const double half = (width - 3 * kGap) / 2;
    const double leftX = left + kGap;
    const double rightX = leftX + half + kGap;

    std::vector<Region> out;
    out.push_back(board(b, left, boardTop, std::min(0.85, b.strip / 26)));
    out.push_back(
        even("banner", kBanner,
             {left + width / 2 - kBanner.w * scale / 2, top, kBanner.w * scale, kBanner.h * scale},
             scale));
    const double signWidth = std::min(width - 2 * kGap, signHeight * 6.8);
    out.push_back(even(
        "sign", kSign,
        {left + (width - signWidth) / 2, top + bannerStrip + kGap, signWidth, signHeight}, 0.62));
    // Below the board the settings and autoplay, then the panels' buttons: all drawn over an
    // open panel's card, so in the one row between its two pieces. The small controls and the
    // session's facts, which an open card may cover, in the row below.
    const double quarter = (half - kGap) / 2;
    out.push_back(addedControl("settings", kSettingsGroup,
                               {leftX, controlsTop, quarter, kRowHeight}, kSmallText));
    out.push_back(addedControl("auto", kAutoGroup,
                               {leftX + quarter + kGap, controlsTop, quarter, kRowHeight},
                               kSmallText));
    out.push_back(panelOpeners("panel openers", kPanelOpeners,
                               {rightX, controlsTop, half, kRowHeight}, kSmallText));
    out.push_back(gameControls("game controls", kGameControls, {leftX, addedTop, half, kRowHeight},
                               kSmallText));

    // The band: the hint, the last number, MARKED and HIT on the left; the paytable right. A
    // short screen (360 x 780 and lower) has no room for all four on the left: the last
    // number goes beside the small controls, in the session's facts' place, and the facts
    // over the paytable.
    const double sideHeight = 32;
    const double lastHeight = 42;
    const double leastHint = 56;  // the hint's five lines, legible
    const bool roomy = band >= leastHint + lastHeight + 2 * sideHeight + 3 * kGap;
    if (roomy) {
        out.push_back(
            even("session", kSessionStrip, {rightX, addedTop + 12, half, 22}, kTextScale));
        const double hintHeight = band - lastHeight - 2 * sideHeight - 3 * kGap;
        const auto lefts =
            stack<4>(leftX, half, bandTop, kGap, {hintHeight, lastHeight, sideHeight, sideHeight});
        out.push_back(even("hint", kHint, lefts[0], kSmallText));
        out.push_back(even("last number", kLastNumber, lefts[1], kSmallText));
        out.push_back(even("marked", kMarked, lefts[2], kTextScale));
        out.push_back(even("hit", kHit, lefts[3], kTextScale));
        out.push_back(even("paytable", kPaytable, {rightX, bandTop, half, band}, kSmallText));
    } else {
        const double side = std::min(sideHeight, (band - leastHint - 2 * kGap) / 2);
        const auto lefts =
            stack<3>(leftX, half, bandTop, kGap, {band - 2 * side - 2 * kGap, side, side});
        out.push_back(even("hint", kHint, lefts[0], kSmallText));
        out.push_back(even("last number", kLastNumber,
                           {rightX, addedTop + (kRowHeight - lastHeight) / 2, half, lastHeight},
                           kSmallText));
        out.push_back(even("marked", kMarked, lefts[1], kTextScale));
        out.push_back(even("hit", kHit, lefts[2], kTextScale));
        constexpr double kFactsHeight = 20;
        out.push_back(
            even("session", kSessionStrip, {rightX, bandTop, half, kFactsHeight}, kTextScale));
        out.push_back(even(
            "paytable", kPaytable,
            {rightX, bandTop + kFactsHeight + kGap, half, band - kFactsHeight - kGap}, kSmallText));
    }

    out.push_back(bar("bar", kBarFigures, {left, barTop, width, kRowHeight}, kTextScale));
    out.push_back(bar("buttons", kBarButtons, {left, buttonsTop, width, kRowHeight}, kTextScale));
    return out;
}

// The lobby, one piece under the other with even room between them: the sign, the hint and
// the balance, the ticker, the chips, PLAY, and the floor with the sound, the panels' buttons
// and EXIT, each at least a fingertip wide.
std::vector<Region> lobbyRegions(double left, double top, double width, double height) {
    constexpr double kFloor = 74;
    constexpr double kTextScale = 0.70;  // the hint's line is broken in two to fit
    constexpr Rect kSign{150, 0, 660, 150};
    constexpr Rect kTexts{0, 150, 960, 80};
    constexpr Rect kTicker{100, 226, 760, 52};
    constexpr Rect kChips{40, 278, 880, 100};
    constexpr Rect kPlayStage{340, 404, 280, 128};
    const double signScale = width / kSign.w;
    const double playScale = 0.62 * width / kPlayStage.w;
    const std::array<double, 5> heights{kSign.h * signScale, 84, 44, 76, kPlayStage.h * playScale};
    double used = kFloor;
    for (double h : heights) used += h;
    // The room left over goes between the pieces, least between the texts that belong
    // together, most round PLAY.
    constexpr std::array<double, 6> kShares{0.10, 0.08, 0.02, 0.16, 0.32, 0.32};
    const double spare = std::max(0.0, height - used);
    std::array<Rect, 5> boxes{};
    double y = top;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        y += spare * kShares[i];
        boxes[i] = {left, y, width, heights[i]};
        y += heights[i];
    }
    std::vector<Region> out;
    out.push_back(even("sign", kSign, boxes[0], signScale));
    out.push_back(even("texts", kTexts, boxes[1], kTextScale));
    out.push_back(
        even("ticker", kTicker, {left + 6, boxes[2].y, width - 12, boxes[2].h}, kTextScale));
    out.push_back(even("chips", kChips, {left + 2, boxes[3].y, width - 4, boxes[3].h}, kTextScale));
    // The play-money line between the chips and PLAY, at the lobby's text scale (broken in two
    // to fit the width) rather than the whole's, at which it was too small to read.
    constexpr Rect kPlayMoneyLine{0, kChips.y + kChips.h, 960, kPlayStage.y - kChips.y - kChips.h};
    const double chipsBottom = boxes[3].y + boxes[3].h;
    const double between = boxes[4].y - chipsBottom;
    out.push_back(even("play money", kPlayMoneyLine,
                       {left, chipsBottom + between * 0.15, width, between * 0.7}, kTextScale));
    const double playWidth = kPlayStage.w * playScale;
    out.push_back(even("play", kPlayStage,
                       {left + (width - playWidth) / 2, boxes[4].y, playWidth, boxes[4].h},
                       playScale));
    // The floor: the corner buttons 70 units wide, the three panels' buttons between them, and
    // "PLAY MONEY ONLY" below those.
    const double floorTop = top + height - kFloor;
    // The settings' button has no room in the floor: it stands above it at the right, below
    // PLAY. Listed before the floor, whose layout it lies in.
    const Rect settingsGroup{146, 540, 128, 52};
    out.push_back(
        even("settings", settingsGroup, {left + width - 104, floorTop - 56, 100, 52}, kTextScale));
    const double corner = 70;  // wide enough for "SOUND ON" at a legible size
    const double gapX = (width - 2 * corner - 0.55 * width) / 4;
    out.push_back({"floor",
                   Axis({{0, left},
                         {40, left + gapX},
                         {136, left + gapX + corner},
                         {288, left + 2 * gapX + corner},
                         {672, left + width - 2 * gapX - corner},
                         {824, left + width - gapX - corner},
                         {920, left + width - gapX},
                         {960, left + width}}),
                   Axis({{528, floorTop},
                         {540, floorTop + 4},
                         {544, floorTop + 6},
                         {588, floorTop + 50},
                         {598, floorTop + 54},
                         {612, floorTop + 70},
                         {640, top + height}}),
                   0.72});
    return out;
}
}  // namespace

Arrangement tallArrangement(double width, double height) {
    Arrangement a;
    a.kind_ = Kind::Tall;
    a.width_ = width;
    a.height_ = height;
    const double shownWidth = std::min(width, height * kWidest);
    const double shownHeight = std::min(height, shownWidth / kNarrowest);
    const double left = (width - shownWidth) / 2;
    const double top = (height - shownHeight) / 2;
    a.game_ = gameRegions(left, top, shownWidth, shownHeight);
    a.lobby_ = lobbyRegions(left, top, shownWidth, shownHeight);
    a.whole_ = whole(width, height, width / 700);
    // The card between the banner's strip and the panels' buttons, or above the lobby's
    // settings' button (which stands above the floor).
    const Rect banner = named(a.game_, "banner")->screen();
    const double below = banner.y + banner.h;
    const double openers = named(a.game_, "panel openers")->screen().y;
    const double settings = named(a.lobby_, "settings")->screen().y;
    a.centreCards({left, below, shownWidth, openers - kGap - below},
                  {left, top, shownWidth, settings - kGap - top});
    return a;
}

}  // namespace arrange
