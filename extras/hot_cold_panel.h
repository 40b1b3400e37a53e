#pragma once
#include "extras/hot_cold_sheet.h"
#include "extras/hot_cold_view.h"
#include "screens/panel.h"

namespace extras {

// The HOT / COLD screen: how often each number was drawn lately and over the save's whole
// life, read once as it opens (nothing is drawn while a panel is open).
class HotColdPanel final : public screens::Panel {
public:
    explicit HotColdPanel(core::World& world);
    const char* name() const override { return "FxHotColdPanel"; }

    void drawContent(platform::Canvas& canvas) override;
    double secondColumn() const override { return hotColdSecondColumn(card()); }

private:
    HotColdSheet sheet_;
};

}  // namespace extras
