#pragma once

namespace platform::sdl {

// Turns elapsed wall time into whole logic frames at a fixed rate, so the game runs at the
// same pace whatever the display does. Time left over waits for the next call.
class FixedStep {
public:
    explicit FixedStep(double framesPerSecond) : step_(1.0 / framesPerSecond) {}

    void add(double seconds) {
        if (seconds > 0) owed_ += seconds;
    }
    // Takes one frame's worth of the owed time; false when less than a frame is owed.
    bool take() {
        if (owed_ < step_) return false;
        owed_ -= step_;
        return true;
    }
    // Whether the frame about to be taken is the last one owed for now.
    bool lastOwed() const { return owed_ < 2 * step_; }
    // Forgets the time owed (after a stall too long to catch up, or a pause).
    void drop() { owed_ = 0; }
    double untilNext() const { return owed_ >= step_ ? 0 : step_ - owed_; }
    double step() const { return step_; }

private:
    double step_;
    double owed_ = 0;
};

}  // namespace platform::sdl
