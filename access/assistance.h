#pragma once
#include <cstdint>

#include "access/announcer.h"
#include "arrange/arrangement.h"
#include "core/world.h"

// What the program keeps for assistive technology beside the game: the announcer, which
// watches every frame, and the arrangement shown, which orders the key focus's stops. Nothing
// of it is read by a rule.

namespace accessibility {

class Assistance {
public:
    // Watches the world's frames and takes the focus's keys before the additions'.
    void install(core::World& world);
    Announcer& announcer() { return announcer_; }
    // How many frames have run since the install: a frame skipped at rest changes nothing the
    // description reads, so a reader of the screen may wait for this to move.
    std::uint64_t framesRun() const { return framesRun_; }
    // The arrangement the screen shows, for the order of the key focus (the cabinet's until
    // told).
    void setArrangement(const arrange::Arrangement& arrangement) { arrangement_ = arrangement; }
    const arrange::Arrangement& arrangement() const { return arrangement_; }

private:
    Announcer announcer_;
    std::uint64_t framesRun_ = 0;
    arrange::Arrangement arrangement_ = arrange::Arrangement::cabinet();
};

}  // namespace accessibility
