#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/history.h"
#include "platform/canvas.h"

// What the game recall's card says about one recalled game, or one of its free plays: its
// ticket as lines, its board as each spot then stood, the balls in the order drawn. Read from
// the recall alone (core/history.h); how it is drawn is screens/recall_view.h.

namespace screens {

// One line of the ticket: a figure (a label and its value) or a heading of its own
// ("FREE PLAY 3", "NOT RECORDED", how a game was left).
struct TicketLine {
    enum class Kind { Figure, Heading };
    Kind kind = Kind::Figure;
    std::string label;  // the figure's label, or the heading's text
    std::string value;  // the figure's value
    platform::Color color;
};

struct RecallSheet {
    std::string title;  // "GAME RECALL   1 OF 4, THE LAST GAME"
    bool anyGame = false;
    std::string noGames;  // with no game to show, what the card says instead
    std::vector<TicketLine> ticket;
    // Games counted but never recorded have no board: this says why instead.
    std::string notRecorded;
    std::array<core::SpotState, core::kSpots + 1> spots{};  // from 1; the board as it ended
    int crownSpot = 0;      // the game's last ball (none, 0, on a free play's board)
    std::string ballOrder;  // "BALLS IN THE ORDER DRAWN:  7 21 ..." in two rows of ten
    bool hasPlays = false;  // the game started the free plays: they can be stepped through
    std::string view;       // "THE GAME" or "FREE PLAY 3"
};

// The sheet of game `game` of the recall (0 the newest), seen as the game itself (`play` 0)
// or as its free play `play`.
RecallSheet recallSheet(const core::GameHistory& history, int game, int play);

}  // namespace screens
