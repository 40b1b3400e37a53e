// The input journal against the whole game: the input is a journal ("FRAME press X Y", ...,
// as `keno --replay` reads it) fed to the game from the lobby on, with every rule of the
// record checked after every frame. Journals that do not parse are the parser's business
// only; journals that run too long are cut.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/lib/journal.h"
#include "tests/fuzz/fuzz_game.h"

namespace {
// About a minute and a half of play: room for a few games and a bonus.
constexpr std::uint64_t kLastFrame = 6000;
constexpr std::uint64_t kAfterLastEvent = 600;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    app::Journal journal;
    try {
        journal = app::parseJournal(text);
    } catch (const app::JournalError&) {
        return 0;
    }
    fuzz::emptyDataFolder();
    fuzz::Game game(journal.seed.value_or(1));
    std::uint64_t last = 0;
    for (const auto& event : journal.events) {
        if (event.frame > kLastFrame) break;
        game.queue(event);
        last = event.frame;
    }
    game.runUntil(std::min(last + kAfterLastEvent, kLastFrame));
    return 0;
}
