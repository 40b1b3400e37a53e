#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The keys the game listens to, besides Back (Escape), which is an event of its own. Backtab is
// Shift+Tab.
enum class Key {
    Space,
    Enter,
    Up,
    Down,
    Left,
    Right,
    B,
    E,
    H,
    M,
    Q,
    R,
    S,
    A,
    G,
    O,
    T,
    Tab,
    Backtab
};

// One input event, stamped with the frame in whose input phase it is handled.
// Coordinates are layout units; `key` is read only by a Key event. A Reminder is the moment the
// player is reminded of the time played, decided by the live program and replayed as recorded.
struct InputEvent {
    enum class Kind { Press, Move, Release, Back, Key, Reminder };
    Kind kind = Kind::Press;
    double x = 0;
    double y = 0;
    std::uint64_t frame = 0;
    platform::Key key = platform::Key::Space;
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

const char* kindName(InputEvent::Kind kind);
// A key's name in journals ("space", "enter", "up", "b", ...), and back.
const char* keyName(Key key);
std::optional<Key> keyNamed(std::string_view name);

}  // namespace platform
