// The save file loader: the input is savedata.ini as the game finds it at start. The game then
// starts, shows every line of the lobby's ticker, enters the game screen and plays one game,
// with every rule of the record checked after every frame.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "core/layout.h"
#include "core/save_file.h"
#include "screens/ticker.h"
#include "tests/fuzz/fuzz_game.h"

namespace {

void tap(fuzz::Game& game, const core::layout::Rect& box) {
    const std::uint64_t at = game.world().scene.frame() + 1;
    game.queue({platform::InputEvent::Kind::Press, box.centreX(), box.centreY(), at});
    game.queue({platform::InputEvent::Kind::Release, box.centreX(), box.centreY(), at + 1});
    game.runUntil(at + 1);
}

// Long enough for one draw at the slowest speed and its settlement.
constexpr std::uint64_t kGameFrames = 20 * 30 + 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::emptyDataFolder();
    {
        std::ofstream file(fuzz::dataFolder() / core::kSaveFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fuzz::Game game;
    for (int line = 1; line <= screens::kTickerLines; ++line)
        (void)screens::tickerLine(game.world().s, line);
    game.runUntil(2);
    tap(game, core::layout::kPlay);
    tap(game, core::layout::kBetMax);
    for (int k : {5, 23, 44, 61, 80}) tap(game, core::layout::spot(k));
    tap(game, core::layout::kStartRoll);
    game.runUntil(game.world().scene.frame() + kGameFrames);
    return 0;
}
