/*
 * Gives event kinds and keys their text names and finds a key by its name; one table serves both
 * directions of the key names, so keyNamed reads back what keyName writes as the same key.
 */
#include "platform/input.h"

#include <string_view>
#include <utility>

namespace platform {

const char* kindName(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Press:
            return "press";
        case InputEvent::Kind::Move:
            return "move";
        case InputEvent::Kind::Release:
            return "release";
        case InputEvent::Kind::Back:
            return "back";
        case InputEvent::Kind::Key:
            return "key";
        case InputEvent::Kind::Reminder:
            return "reminder";
    }
    return "?";
}

namespace {
// The views are of string literals, so the data() that keyName returns is zero-terminated and
// lives as long as the program. A key without a row here is named "?", which keyNamed does not
// find.
constexpr std::pair<Key, std::string_view> kKeyNames[] = {
    {Key::Space, "space"},
    {Key::Enter, "enter"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::B, "b"},
    {Key::E, "e"},
    {Key::H, "h"},
    {Key::M, "m"},
    {Key::Q, "q"},
    {Key::R, "r"},
    {Key::S, "s"},
    {Key::A, "a"},
    {Key::G, "g"},
    {Key::O, "o"},
    {Key::T, "t"},
    {Key::Tab, "tab"},
    {Key::Backtab, "backtab"},
};
}  // namespace

const char* keyName(Key key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name.data();
    return "?";
}

std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [k, n] : kKeyNames)
        if (n == name) return k;
    return std::nullopt;
}

}  // namespace platform
