#pragma once
// A canvas and a sound that do nothing. Every frame is drawn even when nothing is shown (a
// frame the window skips, the headless game, keno-sim, the long tests): drawing may write the
// record (the session summary works out its percentage as it is drawn). Unlike the recording
// services they keep nothing, so a long run does not grow.
#include <string_view>

#include "platform/canvas.h"
#include "platform/sound.h"

namespace platform {

class NullCanvas final : public Canvas {
public:
    void sprite(int, int, double, double, double, double) override {}
    void text(std::string_view, double, double, Color, Align, FontSize) override {}
};

class NullSound final : public Sound {
public:
    void play(int) override {}
};

}  // namespace platform
