#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/lib/screen_options.h"

namespace app {

// The command line of `keno`.
struct Options {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> replay;         // a journal of input events to feed
    std::optional<std::string> record;         // window: write the journal of this session
    std::optional<std::uint64_t> frames;       // run until this frame, then exit
    std::optional<std::string> screenshot;     // save the last frame as PNG (software renderer)
    bool dumpState = false;                    // print the record and the screen as JSON at exit
    bool traceSaves = false;                   // one line on stderr after each completed save
    std::optional<std::string> announcements;  // headless: write what a screen reader is told
    bool fullscreen = false;
    std::optional<unsigned> restAfter;  // window: seconds untouched before the idle motion rests
    HeadlessScreen screen;              // --screen, --scale, --safe-area: what a headless run shows
    bool screenGiven = false;           // one of them was given
};

// Runs the game with no window; returns the process exit code.
int runHeadless(const Options& options);
// Runs the game in an SDL2 window; returns the process exit code.
int runWindow(const Options& options);

}  // namespace app
