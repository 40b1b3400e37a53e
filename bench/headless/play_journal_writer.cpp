// Writes a journal that plays game after game (tests/kill/play_journal.h) for the headless
// figures of bench/README.md:
//
//   keno_play_journal FRAMES SEED > play.journal
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/lib/journal.h"
#include "tests/kill/play_journal.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: keno_play_journal FRAMES SEED\n";
        return 2;
    }
    const auto frames = std::stoull(argv[1]);
    const auto seed = std::stoull(argv[2]);
    app::writeJournal(std::cout, robust::PlayingJournal(seed).build(frames));
    return 0;
}
