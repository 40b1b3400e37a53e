/*
 * Lets the player step through the recorded games and their free plays. The whole position is two
 * numbers, game_ and play_, and presses and keys both change them through use(). That method asks
 * controlEnabled first, which keeps both numbers within the history. The sheet is made anew from
 * them at each drawing.
 */
#include "screens/recall_panel.h"

#include <array>

namespace screens {

namespace layout = core::layout;

const core::RecalledGame* RecallPanel::shown() const {
    const auto& games = world_.history.games;
    // Null when the history is empty, since game_ is then 0 and so is the size. The pointer leads
    // into the history itself, so it should not be kept.
    return game_ < static_cast<int>(games.size()) ? &games[static_cast<std::size_t>(game_)]
                                                  : nullptr;
}

layout::Rect RecallPanel::controlBox(Control control) const {
    return recallControlBox(card(), control);
}

bool RecallPanel::controlEnabled(Control control) const {
    const core::RecalledGame* g = shown();
    const int games = static_cast<int>(world_.history.games.size());
    switch (control) {
        case Control::Older:
            // Older games have higher numbers. With three games this is true at 0 and 1 and false
            // at 2.
            return game_ + 1 < games;
        case Control::Newer:
            return game_ > 0;
        case Control::PreviousPlay:
            return g && play_ > 0;
        case Control::NextPlay:
            break;
    }
    // play_ may equal the number of plays, because 0 is the game itself: with four plays it runs
    // from 0 to 4.
    return g && play_ < static_cast<int>(g->plays.size());
}

void RecallPanel::use(Control control) {
    if (!controlEnabled(control)) return;
    switch (control) {
        case Control::Older:
            ++game_;
            // Back to the game itself, as the other game may have fewer free plays and recallSheet
            // does not check the number.
            play_ = 0;
            break;
        case Control::Newer:
            --game_;
            play_ = 0;
            break;
        case Control::PreviousPlay:
            --play_;
            break;
        case Control::NextPlay:
            ++play_;
            break;
    }
}

void RecallPanel::pressedInside(double x, double y) {
    for (int i = 0; i < kRecallControls; ++i) {
        const auto control = static_cast<Control>(i);
        if (controlBox(control).contains(x, y)) {
            // Asked before use(), which may change the answer. A press on a disabled control makes
            // no sound.
            if (controlEnabled(control)) world_.play(core::SoundId::MenuSelect);
            use(control);
            return;
        }
    }
}

bool RecallPanel::key(PanelKey key) {
    switch (key) {
        // An arrow counts as taken even when its control is disabled and nothing moves. Enter is
        // left untaken.
        case PanelKey::Left:
            use(Control::Older);
            return true;
        case PanelKey::Right:
            use(Control::Newer);
            return true;
        case PanelKey::Up:
            use(Control::PreviousPlay);
            return true;
        case PanelKey::Down:
            use(Control::NextPlay);
            return true;
        case PanelKey::Enter:
            break;
    }
    return false;
}

void RecallPanel::drawContent(platform::Canvas& canvas) {
    std::array<bool, kRecallControls> enabled{};
    for (int i = 0; i < kRecallControls; ++i)
        enabled[static_cast<std::size_t>(i)] = controlEnabled(static_cast<Control>(i));
    drawRecall(canvas, card(), recallSheet(world_.history, game_, play_), enabled);
}

}  // namespace screens
