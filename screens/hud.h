#pragma once
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/world.h"
#include "platform/canvas.h"

namespace screens {

// The game screen's texts made from numbers, kept between frames so that each is formatted
// again only when its number changes.
class GameScreenTexts {
public:
    struct PaytableRow {
        int hits;
        std::string hitsText;
        std::string winText;
    };
    // The paytable column's rows for the marked count, the bet and the kind of play.
    const std::vector<PaytableRow>& paytable(const core::GameState& s);

    core::TextOfNumber bet, paid, credits, dollars, marked, hit, denomination;
    core::TextOfNumber bonusWon, plays, playsLeft;

private:
    bool paytableMade_ = false;
    double spots_ = 0, bet_ = 0;
    bool freePlay_ = false;
    std::vector<PaytableRow> rows_;
};

// All the text of the game screen, every frame, in this order: HUD labels, denomination
// label, bonus hint, HUD values, instruction line, paytable column, last-number label and
// free-play counters; under them two pictures that only dress the screen: the last number in
// its marker's frame, and the free-play title while the last curtain closes. It only reads
// the game; `texts` keeps the formatted numbers from the frames before.
void drawGameScreenText(const core::World& world, platform::Canvas& canvas, GameScreenTexts& texts);

}  // namespace screens
