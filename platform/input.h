#pragma once
#include <cstdint>

namespace platform {

// One input event, stamped with the frame in whose input phase it is handled.
// Coordinates are layout units.
struct InputEvent {
    enum class Kind { Press, Move, Release, Back };
    Kind kind = Kind::Press;
    double x = 0;
    double y = 0;
    std::uint64_t frame = 0;
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

const char* kindName(InputEvent::Kind kind);

}  // namespace platform
