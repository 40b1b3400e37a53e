// The two screens' backgrounds: the lobby's marquee and the game cabinet, with every panel,
// display window and frame at the places of the layout, so the text and buttons drawn over
// them land in their boxes.
#include <algorithm>

#include "arrange/arrangement.h"
#include "art/cabinet_backdrop.h"
#include "art/cabinet_colours.h"
#include "art/paintings.h"
#include "core/layout.h"

namespace art {

namespace layout = core::layout;

void backdrop::glow(Painter& p, Point origin, double glowY, double right) {
    glowOf(p, {layout::kWidth / 2, glowY, layout::kWidth * 0.75, 0}, origin, right);
}

void backdrop::glowOf(Painter& p, const Stage& s, Point origin, double right) {
    const double cx = s.glowX - origin.x;
    const double cy = s.glowY - origin.y;
    p.fill(
        0, 0, right < 0 ? p.width() : right, p.height(), [](double, double) { return -1.0; },
        radial(cx, cy, s.reach, hex(0x243a9c), cabinet::kNight));
    sunburst(p, cx, cy, 28, withAlpha(hex(0x6f8cff), 0.07f), right, s.reach);
}

backdrop::Stage backdrop::stage(bool lobby, double width, double height) {
    const arrange::Arrangement a = arrange::Arrangement::forArea(width, height);
    if (a.kind() == arrange::Kind::Cabinet)
        return {layout::kWidth / 2, lobby ? kLobbyGlowY : kGameGlowY, layout::kWidth * 0.75,
                lobby ? kLobbyFloorY : layout::kBottomBar.y};
    // The glow behind the sign of the lobby and behind the middle of the board.
    const arrange::Screen screen = lobby ? arrange::Screen::Lobby : arrange::Screen::Game;
    const layout::Rect centre =
        lobby ? layout::Rect{470, kLobbyGlowY - 10, 20, 20} : layout::Rect{276, 122, 661, 440};
    const layout::Rect floor =
        lobby ? layout::Rect{0, kLobbyFloorY, layout::kWidth, layout::kHeight - kLobbyFloorY}
              : layout::kBottomBar;
    const arrange::Rect glow = a.box(screen, centre, arrange::Placement::InPlace);
    return {glow.centreX(), glow.centreY(), 0.75 * std::max(width, height * 1.5),
            a.box(screen, floor, arrange::Placement::InPlace).y};
}

void backdrop::chromeBar(Painter& p, const Box& b) {
    p.fill(
        b.x, b.y, b.right(), b.bottom(), [](double, double) { return -1.0; },
        vertical(b.y, hex(0x3a4060), b.bottom(), hex(0x0d1024)));
    p.fill(
        b.x, b.y, b.right(), b.y + 3, [&](double, double y) { return y - (b.y + 3); },
        gold(b.y, b.y + 3));
}

namespace {

using backdrop::chromeBar;

Box box(const layout::Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Symmetric about the centre line: painted on the left (the costliest fill of a screen) and
// mirrored. Call it first, on an empty painter of the layout's size.
void cabinetBackdrop(Painter& p, double glowY) {
    backdrop::glow(p, {0, 0}, glowY, p.width() / 2);
    p.mirrorLeftHalf();
}

void star(Painter& p, double cx, double cy, double r) {
    const auto points = starPoints(cx, cy, r, r * 0.45, 5);
    p.glow(
        cx - r, cy - r, cx + r, cy + r, 6,
        [&](double x, double y) { return polygon(x, y, points); },
        withAlpha(cabinet::kGoldLight, 0.4f));
    p.fill(
        cx - r, cy - r, cx + r, cy + r, [&](double x, double y) { return polygon(x, y, points); },
        gold(cy - r, cy + r));
}

// ---- The backgrounds of the phone arrangements ----

// The cabinet's boxes where an arrangement shows them, with the scale of their trim.
class Arranged {
public:
    Arranged(const Painter& p, arrange::Screen screen)
        : a_(arrange::Arrangement::forArea(p.width(), p.height())), screen_(screen) {}
    bool cabinet() const { return a_.kind() == arrange::Kind::Cabinet; }
    Box at(const layout::Rect& r) const {
        const arrange::Rect b = a_.box(screen_, r, arrange::Placement::InPlace);
        return {b.x, b.y, b.w, b.h};
    }
    // How much smaller the trim of `r` is shown: its lesser scale, never above the layout's.
    double trim(const layout::Rect& r) const {
        const Box b = at(r);
        return std::min({1.0, b.w / r.w, b.h / r.h});
    }
    // Where a text anchored at (x, y) stands and its scale.
    arrange::Placed text(double x, double y) const {
        return a_.text(screen_, {x, y}, arrange::Placement::InPlace);
    }
    const arrange::Arrangement& arrangement() const { return a_; }

private:
    arrange::Arrangement a_;
    arrange::Screen screen_;
};

// The glow over the whole area, mirrored when it stands on the centre line.
void arrangedBackdrop(Painter& p, bool lobby) {
    const backdrop::Stage s = backdrop::stage(lobby, p.width(), p.height());
    const bool centred = std::abs(s.glowX - p.width() / 2) < 1e-9;
    backdrop::glowOf(p, s, {0, 0}, centred ? p.width() / 2 : -1);
    if (centred) p.mirrorLeftHalf();
}

// A marquee in `b` whose word fills its glass as the cabinet's does.
void arrangedMarquee(Painter& p, const Box& b, std::string_view word, double k, double share) {
    const double glass = b.h - 24 * k;
    double size = std::max(8.0, glass * share);
    const double room = b.w - 30 * k;
    const double wide = p.textWidth(word, Face::Title, size);
    if (wide > room && wide > 0) size *= room / wide;
    paintMarquee(p, b, word, size, k);
}

void arrangedShelf(Painter& p, const Arranged& a) {
    // The shelf under quick pick, erase and speed: one under the three in a row, else one
    // under each.
    const layout::Rect controls[3] = {layout::kQuickPick, layout::kErase, layout::kSpeedPick};
    const Box first = a.at(controls[0]), last = a.at(controls[2]);
    const double k = a.trim(controls[0]);
    const double m = 5 * k;
    if (first.y == last.y && last.x > first.x) {
        roundedFill(p, {first.x - m, first.y - m, last.right() - first.x + 2 * m, first.h + 2 * m},
                    10 * k, withAlpha(cabinet::kBlack, 0.35f));
        return;
    }
    for (const layout::Rect& r : controls) {
        const Box b = a.at(r);
        roundedFill(p, {b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m}, 10 * k,
                    withAlpha(cabinet::kBlack, 0.35f));
    }
}

void arrangedGameBackground(Painter& p, const Arranged& a) {
    arrangedBackdrop(p, false);

    const layout::Rect hint{4, 3, 272, 112};
    const Box plaque = a.at(hint);
    const double hk = a.trim(hint);
    roundedFill(p, plaque, 12 * hk,
                vertical(plaque.y, hex(0x5c0a16), plaque.bottom(), hex(0x2a0309)));
    goldRim(p, plaque, 12 * hk, std::max(1.5, 3 * hk));

    const layout::Rect tableRect{10, 120, 260, 192};
    const Box table = a.at(tableRect);
    const double tk = a.trim(tableRect);
    glassDisplay(p, table, 10 * tk);
    goldRim(p, table, 10 * tk, 2 * tk);
    const double rule = a.at({tableRect.x, 146, tableRect.w, 2}).y + 1;
    p.fill(
        table.x + 10 * tk, rule - 1, table.right() - 10 * tk, rule + 1,
        [&](double, double y) { return std::abs(y - rule) - 0.8 * tk; },
        solid(withAlpha(cabinet::kGold, 0.7f)));

    arrangedShelf(p, a);
    glassDisplay(p, a.at(layout::kLastNumberWindow), 10 * a.trim(layout::kLastNumberWindow));
    for (const layout::Rect& r : {layout::kMarkedBox, layout::kHitBox}) {
        const double k = a.trim(r);
        glassDisplay(p, a.at(r), 8 * k);
        goldRim(p, a.at(r), 8 * k, 1.5 * k);
    }

    const layout::Rect boardRect{276, 122, 661, 440};
    const Box board = a.at(boardRect);
    const double bk = std::max(0.6, a.trim(boardRect));
    halo(p, board, 14 * bk, 8 * bk, withAlpha(hex(0x6f8cff), 0.35f));
    roundedFill(p, board, 14 * bk, vertical(board.y, hex(0x0b154a), board.bottom(), hex(0x060b2a)));
    goldRim(p, board, 14 * bk, 4 * bk);
    const Box lastUpper = a.at(layout::spot(40));
    const Box firstLower = a.at(layout::spot(41));
    const double inset = 6 * bk;
    const Box strip{board.x + inset, lastUpper.bottom() + 2 * bk, board.w - 2 * inset,
                    firstLower.y - lastUpper.bottom() - 4 * bk};
    roundedFill(p, strip, 6 * bk, vertical(strip.y, hex(0x02030a), strip.bottom(), hex(0x0a0f26)));
    for (double y : {strip.y, strip.bottom()})
        p.fill(
            strip.x, y - 1, strip.right(), y + 1,
            [&](double, double py) { return std::abs(py - y) - 0.6; },
            solid(withAlpha(cabinet::kGold, 0.8f)));

    const layout::Rect signRect{366, 54, 481, 62};
    const Box sign = a.at(signRect);
    arrangedMarquee(p, sign, "KENO", std::min(1.0, sign.h / signRect.h), 54.0 / 38);

    // The bottom bar under each strip of it, and its display windows.
    for (const layout::Rect& part :
         {layout::Rect{0, 564, 524, 76}, layout::Rect{524, 564, 436, 76}})
        chromeBar(p, a.at(part));
    for (const layout::Rect& r :
         {layout::kDenomLabel, layout::kBetBox, layout::kPaidBox, layout::kCreditBox})
        glassDisplay(p, a.at(r), 7 * a.trim(r));
}

void arrangedLobbyBackground(Painter& p, const Arranged& a) {
    arrangedBackdrop(p, true);
    const layout::Rect signRect{260, 12, 440, 130};
    const Box sign = a.at(signRect);
    const double sk = std::min(1.0, sign.h / signRect.h);
    arrangedMarquee(p, sign, "KENO", sk, 112.0 / 106);
    for (double x : {210.0, 750.0}) {
        const Box at = a.at({x - 1, 77, 2, 2});
        // The stars beside the sign, clear of it.
        const double r = 26 * sk;
        const double cx = x < 480 ? std::min(at.centreX(), sign.x - r - 6)
                                  : std::max(at.centreX(), sign.right() + r + 6);
        star(p, cx, at.centreY(), r);
    }

    // The ticker's window round its line of text, which its region may set apart from the
    // rows above and below.
    const layout::Rect tickerRect{110, 232, 740, 40};
    const arrange::Placed tickerText = a.text(480, layout::kTickerY);
    const Box across = a.at(tickerRect);
    const double ts = tickerText.textScale;
    glassDisplay(p, {across.x, tickerText.box.y - 8 * ts, across.w, 40 * ts}, 8 * ts);
    const arrange::Placed choose = a.text(480, 285);
    p.centredText("CHOOSE YOUR DENOMINATION", Face::Title, 17 * choose.textScale, choose.box.x,
                  choose.box.y, withAlpha(cabinet::kGoldLight, 0.9f));

    const Box play = a.at(layout::kPlay);
    const double pk = a.trim(layout::kPlay);
    p.glow(
        play.x, play.y, play.right(), play.bottom(), 60 * pk,
        [&](double x, double y) {
            return roundedBox(x, y, play.x, play.y, play.w, play.h, 20 * pk);
        },
        withAlpha(hex(0x3cff8a), 0.16f));
    roundedFill(p, play, 20 * pk, withAlpha(hex(0x3cff8a), 0.16f));
    const double floorY = backdrop::stage(true, p.width(), p.height()).floorY;
    chromeBar(p, {0, floorY, p.width(), p.height() - floorY});
    // "PLAY MONEY ONLY" under the stage when there is room, else on the floor beside the
    // panels' buttons.
    const double moneySize = 18 * a.text(480, 600).textScale;
    const double moneyCap = p.capHeight(Face::Title, moneySize);
    const double stageBottom = play.bottom() + 4;
    Point money{p.width() / 2, (stageBottom + floorY) / 2};
    if (floorY - stageBottom < moneyCap * 2.2) {
        const Box music = a.at(layout::kMusic);
        const Box panels = a.at(layout::panelOpenButton(true, 0));
        money = {(music.right() + panels.x) / 2, panels.centreY()};
    }
    p.centredText("PLAY MONEY ONLY", Face::Title, moneySize, money.x, money.y,
                  withAlpha(hex(0x9fb0e8), 0.8f));
}

}  // namespace

void paintMarquee(Painter& p, const Box& b, std::string_view word, double size, double k) {
    halo(p, b, 16 * k, 10 * k, withAlpha(hex(0xffb347), 0.35f));
    roundedFill(p, b, 16 * k, hex(0x2b0508));
    goldRim(p, b, 16 * k, 5 * k);
    const Box glass = b.inset(7 * k);
    roundedFill(p, glass, 11 * k,
                radial(glass.centreX(), glass.y, glass.w * 0.7, hex(0xa3142a), hex(0x3a040c)));
    bulbBorder(p, b.inset(12 * k), 22 * k, 3.2 * k, hex(0xffd27a),
               [](int i) { return i % 2 == 0; });
    const double top =
        b.centreY() - p.ascent(Face::Title, size) + p.capHeight(Face::Title, size) / 2;
    p.outlinedText(word, Face::Title, size, b.centreX(), top + 3 * k, TextAlign::Centre,
                   withAlpha(cabinet::kBlack, 0.7f), withAlpha(cabinet::kBlack, 0.5f), 3 * k);
    p.outlinedText(word, Face::Title, size, b.centreX(), top, TextAlign::Centre,
                   cabinet::kGoldLight, hex(0x4a2600), 2.5 * k);
    p.text(word, Face::Title, size, b.centreX(), top, TextAlign::Centre,
           gold(top + size * 0.15, top + size * 0.95));
}

void paintLobbyBackground(Painter& p) {
    const Arranged arranged(p, arrange::Screen::Lobby);
    if (!arranged.cabinet()) {
        arrangedLobbyBackground(p, arranged);
        return;
    }
    cabinetBackdrop(p, backdrop::kLobbyGlowY);
    const Box sign{260, 12, 440, 130};
    paintMarquee(p, sign, "KENO", 112);
    star(p, 210, 78, 26);
    star(p, 750, 78, 26);

    // The ticker's display window.
    glassDisplay(p, {110, 232, 740, 40}, 8);
    p.centredText("CHOOSE YOUR DENOMINATION", Face::Title, 17, p.width() / 2, 285,
                  withAlpha(cabinet::kGoldLight, 0.9f));

    // The stage of the play button and the floor the corner buttons stand on.
    const layout::Rect play = layout::kPlay;
    p.glow(
        play.x, play.y, play.x + play.w, play.y + play.h, 60,
        [&](double x, double y) { return roundedBox(x, y, play.x, play.y, play.w, play.h, 20); },
        withAlpha(hex(0x3cff8a), 0.16f));
    roundedFill(p, {play.x, play.y, play.w, play.h}, 20, withAlpha(hex(0x3cff8a), 0.16f));
    chromeBar(p, {0, backdrop::kLobbyFloorY, p.width(), p.height() - backdrop::kLobbyFloorY});
    p.centredText("PLAY MONEY ONLY", Face::Title, 18, p.width() / 2, 600,
                  withAlpha(hex(0x9fb0e8), 0.8f));
}

void paintGameBackground(Painter& p) {
    const Arranged arranged(p, arrange::Screen::Game);
    if (!arranged.cabinet()) {
        arrangedGameBackground(p, arranged);
        return;
    }
    cabinetBackdrop(p, backdrop::kGameGlowY);

    // The bonus hint's plaque, where the free-play title stands during the bonus.
    const Box hint{4, 3, 272, 112};
    roundedFill(p, hint, 12, vertical(hint.y, hex(0x5c0a16), hint.bottom(), hex(0x2a0309)));
    goldRim(p, hint, 12, 3);

    // The paytable column.
    const Box table{10, 120, 260, 192};
    glassDisplay(p, table, 10);
    goldRim(p, table, 10, 2);
    p.fill(
        table.x + 10, 146, table.right() - 10, 148,
        [&](double, double y) { return std::abs(y - 147) - 0.8; },
        solid(withAlpha(cabinet::kGold, 0.7f)));

    // The shelf under quick pick, erase and speed, and the last-number window.
    roundedFill(p, {3, 313, 278, 56}, 10, withAlpha(cabinet::kBlack, 0.35f));
    glassDisplay(p, box(layout::kLastNumberWindow), 10);

    // MARKED and HIT.
    for (const layout::Rect& r : {layout::kMarkedBox, layout::kHitBox}) {
        glassDisplay(p, box(r), 8);
        goldRim(p, box(r), 8, 1.5);
    }

    // The board: a gold frame round deep blue glass, the message strip between its halves.
    const Box board{276, 122, 661, 440};
    halo(p, board, 14, 8, withAlpha(hex(0x6f8cff), 0.35f));
    roundedFill(p, board, 14, vertical(board.y, hex(0x0b154a), board.bottom(), hex(0x060b2a)));
    goldRim(p, board, 14, 4);
    const layout::Rect lastUpper = layout::spot(40);
    const layout::Rect firstLower = layout::spot(41);
    const Box strip{board.x + 6, lastUpper.y + lastUpper.h + 2, board.w - 12,
                    firstLower.y - lastUpper.y - lastUpper.h - 4};
    roundedFill(p, strip, 6, vertical(strip.y, hex(0x02030a), strip.bottom(), hex(0x0a0f26)));
    for (double y : {strip.y, strip.bottom()})
        p.fill(
            strip.x, y - 1, strip.right(), y + 1,
            [&](double, double py) { return std::abs(py - y) - 0.6; },
            solid(withAlpha(cabinet::kGold, 0.8f)));

    // The sign above the board, below the banner's strip.
    paintMarquee(p, {board.x + 90, 54, board.w - 180, 62}, "KENO", 54);

    // The bottom bar and its display windows.
    chromeBar(p, box(layout::kBottomBar));
    for (const layout::Rect& r :
         {layout::kDenomLabel, layout::kBetBox, layout::kPaidBox, layout::kCreditBox}) {
        glassDisplay(p, box(r), 7);
    }
}

}  // namespace art
