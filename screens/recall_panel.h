#pragma once
#include "core/history.h"
#include "screens/panel.h"
#include "screens/recall_view.h"

// The game recall: one of the last ten games at a time, its board redrawn as it ended (marks,
// hits, the balls drawn, the crown on the last ball), its ticket and pay, and each of its free
// plays one by one. OLDER and NEWER (or Left and Right) step through the games, the free-play
// arrows (or Up and Down) through the plays. What it says is screens/recall_sheet.h, how it is
// drawn screens/recall_view.h.

namespace screens {

class RecallPanel final : public Panel {
public:
    explicit RecallPanel(core::World& world) : Panel(world, PanelKind::Recall) {}
    const char* name() const override { return "FxRecallPanel"; }

    void drawContent(platform::Canvas& canvas) override;
    double secondColumn() const override { return recallSecondColumn(card()); }
    void pressedInside(double x, double y) override;
    bool key(PanelKey key) override;

    // What is shown: the game (0 the newest) and the view of it (0 the game, N its free play N).
    int gameShown() const { return game_; }
    int playShown() const { return play_; }

    // The controls, in layout units, for the pointer and for tests.
    using Control = RecallControl;
    core::layout::Rect controlBox(Control control) const;
    bool controlEnabled(Control control) const;

private:
    const core::RecalledGame* shown() const;
    void use(Control control);

    int game_ = 0;
    int play_ = 0;
};

}  // namespace screens
