#pragma once
#include "fx/effect.h"

namespace fx {

// How much a win is celebrated, by its pay against the bet.
enum class WinTier { None, Small, Big, Huge, Top };

// None: a pay at or below the bet (a return is no win); small: more than the bet; big: ten
// times the bet or more; huge: a hundred times or more; top: the most the spot count pays,
// every marked spot hit. A free play's pay, doubled, is set against the bet it plays on.
WinTier winTier(int spots, int hits, bool freePlay);

// A settled game's win, or a free play's, celebrated by its tier: a plate over the board with
// the amount for at most a second, then, from a big win on, the sign writing the amount with
// its bulbs flashing, and from a huge win on coins falling over the screen as well. It draws
// only; the record has the pay at once, and so has PAID: the sign counts up only while the
// plate enters, and the celebration ends once PAID shows another amount.
class FxWin final : public Effect {
public:
    using Effect::Effect;
    const char* name() const override { return "FxWin"; }
    void onCreate() override;
    void onStep() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override;

    WinTier showing() const { return tier_; }

    // Frames from the settlement that the plate swells in (the sign counts up meanwhile).
    static int entranceFrames(WinTier tier);
    // Frames from the settlement that the plate stays over the board.
    static int plateFrames(WinTier tier);
    // Frames the sign writes the win (0: it does not).
    static int signFrames(WinTier tier);
    // Frames coins fall (0: none).
    static int coinFrames(WinTier tier);
    // Frames the whole celebration lasts.
    static int lastingFrames(WinTier tier);

private:
    bool still() const { return world_.reducedMotion; }
    void begin(WinTier tier);
    void drawPlate(platform::Canvas& canvas, std::uint64_t age) const;
    void drawSign(platform::Canvas& canvas, std::uint64_t age) const;
    void drawCoins(platform::Canvas& canvas, std::uint64_t age) const;

    bool settledSeen_ = false;
    bool freePlaysSeen_ = false;
    double spinsSeen_ = 0;
    WinTier tier_ = WinTier::None;
    double amount_ = 0;
    std::uint64_t start_ = 0;
};

}  // namespace fx
