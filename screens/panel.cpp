/*
 * Gives every panel its shared body: shade, card, CLOSE button and the sorting of presses, with
 * the content left to the derived class. In onCreate a panel takes the scene's capture, and that
 * alone makes it the open panel, because openPanel looks for it there. Back and presses close it
 * through closePanel or togglePanel.
 */
#include "screens/panel.h"

#include "core/palette.h"
#include "core/pictures.h"
#include "screens/panels.h"

namespace screens {

namespace layout = core::layout;

// Measured from the card's right and bottom edges. With the right edge at 500 the button ends at
// 476, and its top is 58 above the bottom edge.
layout::Rect panelCloseBox(const layout::Rect& card) {
    return {card.x + card.w - kPanelControlMargin - layout::kPanelButton.w,
            card.y + card.h - kPanelControlsFromBottom, layout::kPanelButton.w,
            layout::kPanelButton.h};
}

void drawPanelButton(platform::Canvas& canvas, const layout::Rect& box, const char* label,
                     bool enabled) {
    canvas.sprite(core::pictureId(core::Picture::PanelButton), enabled ? 0 : 2, box.x, box.y, box.w,
                  box.h);
    canvas.text(label, box.centreX(), box.y + 11,
                enabled ? core::palette::kWhite : core::palette::kBlack, platform::Align::Center,
                platform::FontSize::Medium);
}

Panel::Panel(core::World& world, PanelKind kind) : world_(world), kind_(kind) {}

layout::Rect Panel::card() const {
    return layout::panelCard(world_.scene.screenName() == kLobbyScreen);
}

layout::Rect Panel::closeBox() const {
    return panelCloseBox(card());
}

void Panel::onCreate() {
    w = layout::kWidth;
    h = layout::kHeight;
    depth = kPanelDepth;
    placement = platform::Placement::Centred;
    world_.scene.setCapture(this);
}

void Panel::onDraw(platform::Canvas& canvas) {
    canvas.setCardColumns(secondColumn());
    canvas.sprite(core::pictureId(core::Picture::PanelShade), 0, 0, 0, layout::kWidth,
                  layout::kHeight);
    const layout::Rect box = card();
    canvas.sprite(core::pictureId(core::Picture::PanelCard), 0, box.x, box.y, box.w, box.h);
    drawContent(canvas);
    drawPanelButton(canvas, closeBox(), "CLOSE");
}

void Panel::onPressed() {
    const auto& at = world_.scene.pointer();
    // Asked first, because the panel's box covers the whole layout and gets these presses too.
    // togglePanel closes this panel, so nothing may follow it here.
    if (const auto other = panelOpenButtonAt(world_, at.x, at.y)) {
        togglePanel(world_, *other);
        return;
    }
    // CLOSE lies inside the card, so it is tested before the card, or pressedInside would take its
    // presses.
    if (closeBox().contains(at.x, at.y)) {
        world_.play(core::SoundId::MenuSelect);
        closePanel(world_);
    } else if (card().contains(at.x, at.y)) {
        pressedInside(at.x, at.y);
    } else {
        closePanel(world_);
    }
}

void Panel::onBack() {
    closePanel(world_);
}

}  // namespace screens
