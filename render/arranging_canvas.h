#pragma once
#include <string>
#include <vector>

#include "arrange/arrangement.h"
#include "platform/sdl/sdl_canvas.h"

namespace render {

// The top of the game's canvas chain: takes the frame's drawing in layout units and passes it
// on in the arrangement's units, each picture at its box on the screen and each text at its
// anchor and its region's scale, by the placement of what draws it. In the cabinet it passes
// everything on as it comes.
class ArrangingCanvas final : public platform::Canvas {
public:
    // `measure` tells how wide a text is drawn, so that a text too long for a narrow screen
    // can be broken in two; without it, texts are passed on as they come.
    explicit ArrangingCanvas(platform::sdl::ScaledCanvas& to,
                             platform::sdl::SdlCanvas* measure = nullptr)
        : to_(&to), measure_(measure) {}

    // The arrangement is kept by the caller for as long as this draws with it.
    void arrange(const arrange::Arrangement& arrangement) {
        arrangement_ = &arrangement;
        cabinet_ = arrangement.kind() == arrange::Kind::Cabinet;
    }
    void showScreen(arrange::Screen screen) { screen_ = screen; }

    void setPlacement(platform::Placement placement) override {
        placement_ = placement;
        card_.clear();
    }
    // The card's pieces are worked out once, for all of its drawing.
    void setCardColumns(double x) override {
        card_ =
            arrangement_ ? arrangement_->cardColumns(screen_, x) : std::vector<arrange::Region>{};
    }
    void sprite(int picture, int frame, double x, double y, double w, double h) override;
    void text(std::string_view text, double x, double y, platform::Color color,
              platform::Align align, platform::FontSize size) override;

private:
    // A panel's card shown in pieces (a narrow screen): drawn behind each; false otherwise.
    bool cardInPieces(int picture, int frame, double x, double y, double w, double h);
    // A text as it fits the screen's width: broken in two, or shrunk where it has room for one
    // line only.
    struct Fitted {
        std::string_view text;
        float scale;
    };
    Fitted fitted(std::string_view text, platform::FontSize size, float scale, bool oneLine);

    platform::sdl::ScaledCanvas* to_;
    platform::sdl::SdlCanvas* measure_;
    std::string wrapped_;
    const arrange::Arrangement* arrangement_ = nullptr;
    bool cabinet_ = true;
    arrange::Screen screen_ = arrange::Screen::Lobby;
    platform::Placement placement_ = platform::Placement::InPlace;
    std::vector<arrange::Region> card_;  // the pieces of the card drawn now, if it stands in any
};

}  // namespace render
