#pragma once
#include <optional>
#include <string>
#include <vector>

#include "arrange/arrangement.h"
#include "core/layout.h"
#include "core/world.h"
#include "platform/canvas.h"

// What the screen shows, told in words for assistive technology: its controls with their names
// and whether a press would be taken, the board's spots, the HUD's figures and an open panel.
// Everything is read from the program's own state (the scene's objects, the record, the open
// panel's drawing); nothing here changes the game.

namespace accessibility {

// Where a control stands: its box in layout units and how it is placed on the screen (as the
// object or the panel drawing it is), so that its box on the screen can be worked out through
// the arrangement as every picture's is.
struct Place {
    core::layout::Rect box{0, 0, 0, 0};
    platform::Placement placement = platform::Placement::InPlace;
    double cardColumns = 0;  // an open panel's second column (Panel::secondColumn), or 0
};

enum class Role { Button, Toggle };

struct Control {
    std::string id;  // stable while the screen lives: "bet-one", "denom-25", "panel-close"
    Role role = Role::Button;
    std::string name;             // as the player reads it: "BET ONE", "SPEED, fast"
    bool enabled = true;          // a press now would be taken
    std::optional<bool> pressed;  // of a toggle, or a choice that is lit
    Place place;
};

enum class SpotLook { Free, Marked, Drawn, Hit };

struct Spot {
    int number = 0;
    SpotLook state = SpotLook::Free;
    bool last = false;  // the crowned last ball
    std::string label;  // "17, marked", "5, hit, last ball"
    bool enabled = true;
    Place place;
};

struct Figure {
    std::string name, value;
    friend bool operator==(const Figure&, const Figure&) = default;
};

// Part of a panel's card: a heading and its lines, or a table.
struct Section {
    std::string heading;
    std::vector<std::string> lines;
    std::vector<std::string> head;               // a table's heading row, if it has one
    std::vector<std::vector<std::string>> rows;  // a table's rows
    friend bool operator==(const Section&, const Section&) = default;
};

struct PanelView {
    std::string id;     // "help", "recall", "stats", "hot-cold", "settings", "autoplay", "reminder"
    std::string title;  // as the card says it
    std::string opener;  // the control that opens it, when there is one
    std::vector<Section> sections;
    std::vector<Control> controls;  // the card's own, CLOSE ("panel-close") among them
};

struct ScreenDescription {
    std::string screen;             // "lobby", "game"
    std::vector<Control> controls;  // outside the board and the panel, in reading order
    std::vector<Spot> spots;        // the board's 80, in row order; empty without a board
    Place board;
    std::vector<Figure> hud;
    std::optional<PanelView> panel;
};

// The scene's screen by its short name ("lobby", "game"; another name as it is).
std::string screenName(const core::World& world);
// The screen as it is now, its controls in the order the arrangement shows their boxes
// (top to bottom, then left to right).
ScreenDescription describe(const core::World& world, const arrange::Arrangement& arrangement);
// The same in the order the objects were made, for finding a control by its id.
ScreenDescription describe(const core::World& world);
// Where a place is shown on the arrangement, in its units.
arrange::Rect shownBox(const core::World& world, const arrange::Arrangement& arrangement,
                       const Place& place);
// How many of the description's controls (described in reading order on `arrangement`) a
// reader meets before the board: where the board stands among them.
std::size_t controlsBeforeTheBoard(const core::World& world,
                                   const arrange::Arrangement& arrangement,
                                   const ScreenDescription& description);
// The control (screen, panel or a spot "spot-K") with this id, or none.
std::optional<Control> findControl(const ScreenDescription& description, const std::string& id);

}  // namespace accessibility
