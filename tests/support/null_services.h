#pragma once
// A canvas and a sound that do nothing, for the programs that drive the game for a long time.
// The headless game and the window both draw every frame, and drawing may write the record
// (the session summary's percentage), so these programs draw too; a recording service would
// keep everything and grow.
#include "platform/canvas.h"
#include "platform/sound.h"

namespace robust {

class NullCanvas final : public platform::Canvas {
public:
    void sprite(int, int, double, double, double, double) override {}
    void text(std::string_view, double, double, platform::Color, platform::Align,
              platform::FontSize) override {}
};

class NullSound final : public platform::Sound {
public:
    void play(int) override {}
};

}  // namespace robust
