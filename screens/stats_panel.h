#pragma once
#include "screens/panel.h"
#include "screens/stats_sheet.h"
#include "screens/stats_view.h"

namespace screens {

// The lifetime statistics screen. The figures are read once as it opens: nothing can change
// them while a panel is open, as no game is in progress. It only reads the record.
class StatsPanel final : public Panel {
public:
    explicit StatsPanel(core::World& world);
    const char* name() const override { return "FxStatsPanel"; }

    void drawContent(platform::Canvas& canvas) override;
    double secondColumn() const override { return statsSecondColumn(card()); }
    // HOT / COLD opens the hot and cold numbers, when there are any to open.
    void pressedInside(double x, double y) override;

private:
    StatsSheet sheet_;
    bool hotCold_;  // the HOT / COLD panel is available
};

}  // namespace screens
