/*
 * Draws the card where the player picks the length and the early stops of an autoplay run, and
 * turns presses on it into stored choices. One table, kRows, says which rows exist and choiceBox
 * gives each chip its rectangle; drawing and hit testing both go through them, so what is shown is
 * what can be pressed. A pick is written straight into world_.additions, where the next
 * drawContent finds it, so the panel holds no selection of its own. The start button and the Enter
 * key both end in startRun, which closes the panel and hands the chosen count to FxAutoplay.
 */
#include "extras/autoplay_panel.h"

#include <string>

#include "core/added_places.h"
#include "core/number_text.h"
#include "core/palette.h"
#include "core/pictures.h"
#include "extras/additions.h"
#include "extras/autoplay.h"
#include "extras/settings_file.h"
#include "screens/panels.h"

namespace extras {

namespace {

namespace layout = core::layout;

// Five chips take 5 * 72 + 4 * 8 = 392 units; with the left margin they must stay within this
// width, or the first column runs into the second.
constexpr double kColumnWidth = 440;
constexpr double kChipWidth = 72;
constexpr double kChipGap = 8;
// Below the title strip and the row's label, and, upright, below the buttons that stand over
// the top of the second column.
constexpr double kFirstRowTop = 140;
constexpr double kRowPitch = 110;
constexpr double kLabelAbove = 28;
constexpr platform::Color kTitleInk{255, 214, 90};

// Column and line are grid positions counted from 0, not units. `choices` bounds the loops that
// index the row's values, so it must not exceed the length of that array.
struct RowFacts {
    AutoplayPanel::Row row;
    int column;
    int line;
    const char* label;
    int choices;
};
constexpr RowFacts kRows[] = {
    {AutoplayPanel::Row::Games, 0, 0, "GAMES", 5},
    {AutoplayPanel::Row::Bonus, 0, 1, "STOP ON A FREE-PLAY BONUS", 2},
    {AutoplayPanel::Row::Win, 1, 0, "STOP ON A WIN OF (CREDITS)", 5},
    {AutoplayPanel::Row::Balance, 1, 1, "STOP BELOW A BALANCE OF (CREDITS)", 5},
};

// Zero is how a stop is switched off: gameOver tests a limit only when it is above 0.
std::string stopLabel(double credits) {
    return credits > 0 ? core::numberText(credits) : "OFF";
}

}  // namespace

// Measured from the card's corner, so the chips move with it. For Balance, index 2, x is the
// card's x + 440 + the margin + 2 * 80, and y is the card's y + 140 + 110.
layout::Rect AutoplayPanel::choiceBox(Row row, int index) const {
    const layout::Rect c = card();
    for (const RowFacts& r : kRows) {
        if (r.row != row) continue;
        return {c.x + r.column * kColumnWidth + screens::kPanelControlMargin +
                    index * (kChipWidth + kChipGap),
                c.y + kFirstRowTop + r.line * kRowPitch, kChipWidth, layout::kPanelButton.h};
    }
    return {};
}

layout::Rect AutoplayPanel::startBox() const {
    const layout::Rect c = card();
    return {c.x + screens::kPanelControlMargin, c.y + c.h - screens::kPanelControlsFromBottom,
            2 * layout::kPanelButton.w, layout::kPanelButton.h};
}

double AutoplayPanel::secondColumn() const {
    return card().x + kColumnWidth;
}

void AutoplayPanel::drawContent(platform::Canvas& canvas) {
    const layout::Rect c = card();
    const Settings& settings = world_.additions->settings;
    const int games = world_.additions->autoplay.games;
    canvas.text("AUTOPLAY", c.x + c.w / 2, c.y + 12, kTitleInk, platform::Align::Center,
                platform::FontSize::Large);
    for (const RowFacts& r : kRows) {
        const layout::Rect first = choiceBox(r.row, 0);
        canvas.text(r.label, first.x, first.y - kLabelAbove, screens::kPanelDimInk,
                    platform::Align::Left, platform::FontSize::Small);
        for (int i = 0; i < r.choices; ++i) {
            std::string label;
            bool chosen = false;
            switch (r.row) {
                case Row::Games:
                    label = std::to_string(kAutoplayGames[i]);
                    chosen = kAutoplayGames[i] == games;
                    break;
                case Row::Bonus:
                    label = i == 0 ? "OFF" : "ON";
                    chosen = settings.stopOnBonus == (i == 1);
                    break;
                case Row::Win:
                    label = stopLabel(kWinStops[i]);
                    // Exact comparison of doubles works here because a press stores the very value
                    // from this table; a setting holding another number lights no chip in the row.
                    chosen = settings.stopOnWinOf == kWinStops[i];
                    break;
                case Row::Balance:
                    label = stopLabel(kBalanceStops[i]);
                    chosen = settings.stopBelowBalance == kBalanceStops[i];
                    break;
            }
            const layout::Rect box = choiceBox(r.row, i);
            canvas.sprite(core::pictureId(core::Picture::PanelButton), chosen ? 1 : 0, box.x, box.y,
                          box.w, box.h);
            // Dark on the chosen one's gold, as the help's chosen count is.
            canvas.text(label, box.centreX(), box.y + 13,
                        chosen ? core::palette::kBlack : core::palette::kWhite,
                        platform::Align::Center, platform::FontSize::Small);
        }
    }
    const layout::Rect note = choiceBox(Row::Bonus, 0);
    canvas.text("A touch of the game or a key stops\nautoplay; T only changes turbo.", note.x,
                note.y + note.h + 24, screens::kPanelDimInk, platform::Align::Left,
                platform::FontSize::Small);
    // startAccepted ignores an open panel, unlike FxAutoplay::start, so the button can be lit
    // while this panel is up.
    screens::drawPanelButton(canvas, startBox(), "START AUTOPLAY", startAccepted(world_));
}

void AutoplayPanel::onPressed() {
    // AUTO stands over the card's corner: pressed again, it closes its panel.
    const auto& at = world_.scene.pointer();
    if (core::added::kAuto.contains(at.x, at.y)) {
        world_.play(core::SoundId::MenuSelect);
        screens::closePanel(world_);
        return;
    }
    Panel::onPressed();
}

// The start button is tested first, then the chips; the first chip hit ends the search, and a
// press between chips changes nothing.
void AutoplayPanel::pressedInside(double x, double y) {
    if (startBox().contains(x, y)) return startRun();
    Settings& settings = world_.additions->settings;
    for (const RowFacts& r : kRows) {
        for (int i = 0; i < r.choices; ++i) {
            if (!choiceBox(r.row, i).contains(x, y)) continue;
            world_.play(core::SoundId::MenuSelect);
            switch (r.row) {
                case Row::Games:
                    world_.additions->autoplay.games = kAutoplayGames[i];
                    break;
                case Row::Bonus:
                    settings.stopOnBonus = i == 1;
                    break;
                case Row::Win:
                    settings.stopOnWinOf = kWinStops[i];
                    break;
                case Row::Balance:
                    settings.stopBelowBalance = kBalanceStops[i];
                    break;
            }
            // The stops are settings: kept in their file like the settings panel's.
            if (r.row != Row::Games) settingsChanged(world_);
            return;
        }
    }
}

// Enter counts as handled even if the run is then refused.
bool AutoplayPanel::key(screens::PanelKey key) {
    if (key != screens::PanelKey::Enter) return false;
    startRun();
    return true;
}

// The count is copied and the engine looked up before closePanel, and no member is touched after
// it. If start refuses, the panel stays closed and no run begins.
void AutoplayPanel::startRun() {
    FxAutoplay* autoplay = autoplayOf(world_);
    const int games = world_.additions->autoplay.games;
    world_.play(core::SoundId::MenuSelect);
    screens::closePanel(world_);
    // Closed first: START takes nothing while a panel holds the screen.
    if (autoplay) autoplay->start(games);
}

}  // namespace extras
