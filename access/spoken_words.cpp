/*
 * Words a game's result and the window's title. The recalled game's form of gameResult goes
 * through the one with three arguments and adds the free plays, and windowTitle puts that text
 * after the screen's words.
 */
#include "access/spoken_words.h"

#include <cctype>

#include "core/number_text.h"
#include "screens/panels.h"

namespace accessibility {

namespace {
std::string hitsText(int hits) {
    return std::to_string(hits) + (hits == 1 ? " hit" : " hits");
}
}  // namespace

std::string gameResult(int hits, int marked, double paid) {
    const std::string ofMarked = hitsText(hits) + " of " + std::to_string(marked);
    if (paid <= 0) return "No win: " + ofMarked;
    return ofMarked + ", paid " + core::numberText(paid) + (paid == 1 ? " credit" : " credits");
}

std::string gameResult(const core::RecalledGame& game) {
    std::string text = gameResult(game.hits, static_cast<int>(game.marked.size()), game.paid);
    if (game.bonus && !game.plays.empty())
        text += "; free plays paid " + core::numberText(game.bonusTotal()) + " credits";
    return text;
}

std::string screenWords(const core::World& world) {
    const std::string& name = world.scene.screenName();
    if (name == screens::kLobbyScreen) return "Lobby";
    if (name == screens::kGameScreen) return "Game screen";
    return name;
}

std::string windowTitle(const core::World& world) {
    std::string screen = screenWords(world);
    // The name stands after a comma in the title, so "Lobby" becomes "lobby". The test keeps an
    // empty name from being written to.
    if (!screen.empty()) screen[0] = static_cast<char>(std::tolower(screen[0]));
    std::string title = "Keno, " + screen;
    const auto& games = world.history.games;
    for (const core::RecalledGame& game : games) {
        // Entries not yet recorded are passed over, and the first recorded one in the list's order
        // ends the search.
        if (!game.recorded()) continue;
        return title + ". Last game: " + gameResult(game);
    }
    return title;
}

}  // namespace accessibility
