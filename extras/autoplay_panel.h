#pragma once
#include <array>
#include <optional>

#include "screens/panel.h"

namespace extras {

// The choices of an autoplay run, over the game screen between games: how many games, and
// when to stop early (on a bonus, on a win of at least N credits, below a balance). Each
// choice is a press on the panel; START AUTOPLAY closes it and starts the run.
class AutoplayPanel final : public screens::Panel {
public:
    explicit AutoplayPanel(core::World& world) : Panel(world, screens::PanelKind::Autoplay) {}
    const char* name() const override { return "FxAutoplayPanel"; }
    void drawContent(platform::Canvas& canvas) override;
    double secondColumn() const override;
    void onPressed() override;
    void pressedInside(double x, double y) override;
    bool key(screens::PanelKey key) override;

    // The values of a win and of a balance that stop the run early, in credits (0: never).
    static constexpr std::array<double, 5> kWinStops{0, 100, 500, 1000, 5000};
    static constexpr std::array<double, 5> kBalanceStops{0, 100, 500, 1000, 5000};

    // Where the choices stand, in layout units (for the keys and the tests).
    enum class Row { Games, Bonus, Win, Balance };
    core::layout::Rect choiceBox(Row row, int index) const;
    core::layout::Rect startBox() const;

private:
    void startRun();
};

}  // namespace extras
