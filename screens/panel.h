#pragma once
#include "core/layout.h"
#include "core/world.h"
#include "platform/object.h"

// An extra screen over the lobby or the game screen (the recall, the help, the statistics).
// It only reads the record and the recall: it never changes a field, saves or draws a number.

namespace screens {

// The first three are the game's own; the others are the additions' (extras/), which register
// their panels (registerPanel).
enum class PanelKind {
    Recall = 1,
    Help = 2,
    Stats = 3,
    HotCold = 4,
    Settings = 5,
    Autoplay = 6,
    Reminder = 7
};
enum class PanelKey { Left, Right, Up, Down, Enter };

// Panels are drawn over everything of the screen, under the buttons that open them.
inline constexpr int kPanelDepth = 1000;
// A panel's own controls stand in a row this far above the card's bottom edge, the first and
// the last this far in from its sides.
inline constexpr double kPanelControlsFromBottom = 58;
inline constexpr double kPanelControlMargin = 24;
// The ink of a panel's secondary text: labels, notes, pays of nothing.
inline constexpr platform::Color kPanelDimInk{150, 158, 190};

// Where a panel's CLOSE button stands on its card: the bottom right.
core::layout::Rect panelCloseBox(const core::layout::Rect& card);
// A panel's own control: the plate (dark when disabled) and its label centred on it.
void drawPanelButton(platform::Canvas& canvas, const core::layout::Rect& box, const char* label,
                     bool enabled = true);

// The base of every panel: a box over the whole layout that holds the scene's capture while
// it lives, so nothing under it reacts. It draws the shade and its card, then its content;
// a press on an opening button toggles that panel, a press outside the card and Back close
// it, and so does its CLOSE button at the card's bottom right, drawn over the content. It is
// outside the rules of the game (its name starts with "Fx", as --dump-state has always shown
// such objects).
class Panel : public platform::Object {
public:
    Panel(core::World& world, PanelKind kind);
    bool outsideTheRules() const final { return true; }
    int number() const override { return static_cast<int>(kind_); }
    PanelKind kind() const { return kind_; }

    // Where the panel stands; a press outside closes it.
    virtual core::layout::Rect card() const;
    // The CLOSE button, in layout units; the content leaves it free.
    core::layout::Rect closeBox() const;
    // What the panel shows, inside card(), over the shade and the card.
    virtual void drawContent(platform::Canvas& canvas) = 0;
    // Where the card's second column begins (layout x): a narrow screen shows the two one
    // above the other.
    virtual double secondColumn() const = 0;
    // A press inside card() but not on CLOSE, in layout units.
    virtual void pressedInside(double /*x*/, double /*y*/) {}
    // A key while the panel is open; true when it was taken.
    virtual bool key(PanelKey /*key*/) { return false; }

    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;
    void onPressed() override;
    void onBack() override;

protected:
    core::World& world_;

private:
    PanelKind kind_;
};

}  // namespace screens
