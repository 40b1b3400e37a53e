// A phone held sideways: the board takes the full height between the banner's strip and the
// bottom bar; the paytable, the last number, MARKED and HIT stand in a column on its left, the
// sign, the bonus hint and the small controls in a column on its right.
#include <algorithm>
#include <cmath>

#include "arrange/regions.h"

namespace arrange {

using namespace build;

namespace {
// Wider than this, the game keeps to this shape in the middle of the area.
constexpr double kWidest = 2.4;
constexpr double kEdge = 2;  // from the area's edges and between the columns
constexpr double kGap = 4;   // between the boxes of a column
constexpr double kBarHeight = 44;
constexpr double kTextScale = 0.78;    // the HUD: its figures are 12 units high at least
constexpr double kSmallText = 0.72;    // the paytable, the hint, the labels
constexpr double kSpotShape = 1.36;    // a spot's width to its height
constexpr double kTwoAbreast = 150;    // a column narrower than this takes two controls a row
constexpr double kNarrowToRight = 18;  // of the narrow left column's room, to the right one
constexpr double kFingertip = 44.5;    // the least width of a control and of a spot

std::vector<Region> gameRegions(double left, double width, double height) {
    const double scale = std::min(width / layout::kWidth, height / layout::kHeight);
    const double bannerStrip = std::ceil(kBanner.h * scale);
    const double barTop = height - kBarHeight;

    BoardSizes b{};
    b.margin = 4;
    b.rowGap = 2;
    b.columnGap = 4;
    b.strip = 18;
    const double boardHeight = barTop - bannerStrip - 2;
    b.spotHeight = (boardHeight - 2 * b.margin - 6 * b.rowGap - b.strip) / 8;
    b.spotWidth = b.spotHeight * kSpotShape;
    // A narrow screen (16:9) gives the spots' width up to the least a fingertip needs, so that
    // the columns beside the board hold two controls abreast.
    const double twoAbreast = 2 * kFingertip + kGap + 2 * kEdge;
    const double short_ = twoAbreast - ((width - b.width()) / 2 - 2 * kEdge);
    if (short_ > 0) {
        b.columnGap = 1.5;
        b.margin = 2;
        b.spotWidth = std::max(kFingertip, b.spotWidth - 2 * short_ / 10);
    }
    // Narrow columns give the right one, with the hint's lines and the controls two abreast,
    // a little of the left one's room.
    const double columns = width - b.width() - 4 * kEdge;
    const bool abreast = columns / 2 < kTwoAbreast;
    const double leftColumn =
        abreast ? std::max(columns / 2 - kNarrowToRight, columns * 0.4) : columns / 2;
    const double column = columns - leftColumn;  // the right one
    const double leftX = left + kEdge;
    const double boardLeft = leftX + leftColumn + kEdge;
    const double rightX = boardLeft + b.width() + kEdge;

    std::vector<Region> out;
    out.push_back(board(b, boardLeft, bannerStrip, std::min(0.85, b.strip / 26)));
    out.push_back(
        even("banner", kBanner,
             {left + width / 2 - kBanner.w * scale / 2, 0, kBanner.w * scale, kBanner.h * scale},
             scale));
    out.push_back(bar("bar", kBar, {left, barTop, width, kBarHeight}, kTextScale));

    // The left column, from the top down to the bar: the paytable, the session's facts, the
    // last number, and MARKED and HIT just above the bar.
    const double sideHeight = 30;
    const double lastHeight = 40;
    const double sessionHeight = 16;
    const double payHeight =
        barTop - 2 * kEdge - 2 * sideHeight - lastHeight - sessionHeight - 4 * kGap;
    const auto lefts = stack<5>(leftX, leftColumn, kEdge, kGap,
                                {payHeight, sessionHeight, lastHeight, sideHeight, sideHeight});
    out.push_back(even("paytable", kPaytable, lefts[0], kSmallText));
    out.push_back(even("session", kSessionStrip, lefts[1], kSmallText));
    out.push_back(even("last number", kLastNumber, lefts[2], kSmallText));
    out.push_back(even("marked", kMarked, lefts[3], kTextScale));
    out.push_back(even("hit", kHit, lefts[4], kTextScale));

    // The right column: the sign, the hint, then the controls, three a row or two.
    const double controlHeight = 44;
    const double hintHeight = 80;
    const double rows = abreast ? 4 : 3;  // the added controls take the last
    const double signHeight = std::clamp(
        barTop - 2 * kEdge - hintHeight - rows * controlHeight - (rows + 1) * kGap, 36.0, 64.0);
    const auto rights = stack<3>(rightX, column, kEdge, kGap, {signHeight, hintHeight, 0});
    out.push_back(even("sign", kSign, rights[0], 0.62));
    // The hint's lines keep inside its plaque's rims.
    constexpr double kHintWidest = 146, kHintRims = 14;  // layout units; screen units
    out.push_back(
        even("hint", kHint, rights[1], std::min(kSmallText, (column - kHintRims) / kHintWidest)));
    const double top = rights[2].y;
    if (!abreast) {
        out.push_back(gameControls("game controls", kGameControls,
                                   {rightX, top, column, controlHeight}, kSmallText));
        out.push_back(panelOpeners("panel openers", kPanelOpeners,
                                   {rightX, top + controlHeight + kGap, column, controlHeight},
                                   kSmallText));
        const double y = top + 2 * (controlHeight + kGap);
        const Rect row{rightX, y, column, controlHeight};
        out.push_back(addedControl("settings", kSettingsGroup, third(row, 0), kSmallText));
        out.push_back(addedControl(
            "auto", kAutoGroup, {row.x + row.w / 3, y, row.w * 2 / 3, controlHeight}, kSmallText));
    } else {
        // Quick pick, erase and speed down the left of the column; help, recall and
        // statistics down its right.
        const double half = (column - kGap) / 2;
        for (int i = 0; i < 3; ++i) {
            const double y = top + i * (controlHeight + kGap);
            const Rect gameControl[3] = {layout::kQuickPick, layout::kErase, layout::kSpeedPick};
            out.push_back(
                even("game control", gameControl[i], {rightX, y, half, controlHeight}, kSmallText));
            out.push_back(even("panel opener", layout::panelOpenButton(false, i),
                               {rightX + half + kGap, y, half, controlHeight}, kSmallText));
        }
        const double y = top + 3 * (controlHeight + kGap);
        out.push_back(
            addedControl("settings", kSettingsGroup, {rightX, y, half, controlHeight}, kSmallText));
        out.push_back(addedControl("auto", kAutoGroup,
                                   {rightX + half + kGap, y, half, controlHeight}, kSmallText));
    }
    return out;
}

// The lobby: the sign, the texts and the chips above, PLAY, and the floor with the sound, the
// panels' buttons and EXIT, each row tall enough for a fingertip.
std::vector<Region> lobbyRegions(double left, double width, double height) {
    constexpr double kFloor = 46;  // the buttons' height and a little: an open panel's card
                                   // takes the rest
    const double floorTop = height - kFloor;
    // The rows of the lobby above the floor, in layout units, and their heights on a phone
    // 390 high (326 above the floor), taken in proportion on others.
    const std::vector<Axis::Stop> rows{{0, 0},     {150, 80},  {180, 104}, {225, 134}, {280, 166},
                                       {300, 182}, {372, 238}, {420, 250}, {516, 316}, {528, 326}};
    std::vector<Axis::Stop> ys;
    for (const Axis::Stop& s : rows) ys.push_back({s.layout, s.screen / 326 * floorTop});
    std::vector<Region> out;
    out.push_back({"lobby", Axis::even(0, layout::kWidth, left, left + width), Axis(ys),
                   std::min(0.72, floorTop / 326 * 0.72)});
    // The floor: the corner buttons and the panels' buttons the same height.
    out.push_back({"floor", Axis::even(0, layout::kWidth, left, left + width),
                   Axis({{528, floorTop},
                         {540, floorTop + 2},
                         {544, floorTop + 2},
                         {588, floorTop + 44},
                         {612, floorTop + 44},
                         {640, height}}),
                   0.72});
    return out;
}
}  // namespace

Arrangement wideArrangement(double width, double height) {
    Arrangement a;
    a.kind_ = Kind::Wide;
    a.width_ = width;
    a.height_ = height;
    const double shown = std::min(width, height * kWidest);
    const double left = (width - shown) / 2;
    a.game_ = gameRegions(left, shown, height);
    a.lobby_ = lobbyRegions(left, shown, height);
    a.whole_ = whole(width, height, height / 560);
    // The card left of the right column and below the banner's strip, or above the floor:
    // clear of the column's panels' buttons and added controls, which are drawn over it (two
    // abreast, the settings' button stands at the column's left).
    const double right = named(a.game_, "sign")->screen().x;
    const Rect banner = named(a.game_, "banner")->screen();
    const double below = banner.y + banner.h;
    a.centreCards({left, below, right - kEdge - left, height - below},
                  {left, 0, shown, a.lobby_.back().screen().y});
    return a;
}

}  // namespace arrange
