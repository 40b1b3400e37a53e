#pragma once
#include <string>

#include "fx/effect.h"

namespace extras {

// The time played and the session's net, in the strip below the small controls of the game
// screen. It counts START's top-ups as it steps; its text changes once a minute at rest, and
// it tells the window so (nextChange) rather than asking for every frame.
class SessionFacts final : public fx::Effect {
public:
    explicit SessionFacts(core::World& world) : Effect(world) {}
    const char* name() const override { return "FxSessionFacts"; }
    void onStep() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override;

    std::string text() const;
};

}  // namespace extras
