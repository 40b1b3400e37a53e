#pragma once
#include "screens/help_sheet.h"
#include "screens/help_view.h"
#include "screens/panel.h"

namespace screens {

// The help and paytable screen. It opens on the marked spot count (10 when fewer than 3 are
// marked); the selector plates or Left and Right choose another. It only reads the record.
class HelpPanel final : public Panel {
public:
    explicit HelpPanel(core::World& world);
    const char* name() const override { return "FxHelpPanel"; }

    void drawContent(platform::Canvas& canvas) override;
    double secondColumn() const override { return helpSecondColumn(card()); }
    void pressedInside(double x, double y) override;
    bool key(PanelKey key) override;

    int spots() const { return sheet_.spots; }

private:
    void choose(int spots);
    HelpSheet sheet_;
};

}  // namespace screens
