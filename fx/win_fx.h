#pragma once
#include "fx/effect.h"

namespace fx {

// How much a win is celebrated.
enum class WinSize { None, Small, Big, Top };

// Small: a few credits back; big: ten times the bet or more; top: the pays that sound the
// jackpot, and every spot hit.
WinSize winSize(int spots, int hits);

// A settled game's win, celebrated in proportion to its size: a plate over the board with
// the amount for under a second, then, for a big win, the sign counting the amount up with
// its bulbs flashing, and for a top pay coins falling over the screen as well. It draws only;
// the record has the pay at once.
class FxWin final : public Effect {
public:
    using Effect::Effect;
    const char* name() const override { return "FxWin"; }
    void onCreate() override;
    void onStep() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override;

    // Frames from the settlement that the plate stays over the board.
    static int plateFrames(WinSize size);
    // Frames the whole celebration lasts.
    static int lastingFrames(WinSize size);

private:
    void drawPlate(platform::Canvas& canvas, std::uint64_t age) const;
    void drawSign(platform::Canvas& canvas, std::uint64_t age) const;
    void drawCoins(platform::Canvas& canvas, std::uint64_t age) const;

    bool settledSeen_ = false;
    WinSize size_ = WinSize::None;
    double amount_ = 0;
    std::uint64_t start_ = 0;
};

}  // namespace fx
