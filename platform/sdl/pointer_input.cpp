/*
 * Turns SDL mouse, finger and key events into the game's input events, following one pointer at a
 * time. translate drops what does not concern the game and hands converted positions to press,
 * move or release. source_ holds the device that owns the pointer and finger_ the finger, so other
 * devices and fingers are ignored until it is released.
 */
#include "platform/sdl/pointer_input.h"

namespace platform::sdl {

using Kind = InputEvent::Kind;

namespace {
// By the key's meaning (SDL_Keycode), so B is B on any keyboard layout.
std::optional<Key> gameKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_b:
            return Key::B;
        case SDLK_e:
            return Key::E;
        case SDLK_h:
            return Key::H;
        case SDLK_m:
            return Key::M;
        case SDLK_q:
            return Key::Q;
        case SDLK_r:
            return Key::R;
        case SDLK_s:
            return Key::S;
        case SDLK_a:
            return Key::A;
        case SDLK_g:
            return Key::G;
        case SDLK_o:
            return Key::O;
        case SDLK_t:
            return Key::T;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}
}  // namespace

std::optional<InputEvent> PointerInput::press(Source source, double x, double y) {
    // A refused press leaves source_ as it was, so the later motion and release of that same touch
    // are dropped too.
    if (down() || !inside(x, y)) return std::nullopt;
    source_ = source;
    x_ = x;
    y_ = y;
    return InputEvent{Kind::Press, x, y, 0};
}

std::optional<InputEvent> PointerInput::move(double x, double y) {
    // Not tested with inside, so a drag goes on past the edge. The position is kept for release to
    // report.
    x_ = x;
    y_ = y;
    return InputEvent{Kind::Move, x, y, 0};
}

std::optional<InputEvent> PointerInput::release() {
    source_ = Source::None;
    // Uses the last stored position, not that of the event that ended the touch: pressed at (100,
    // 50) and moved to (120, 60), it is released at (120, 60).
    return InputEvent{Kind::Release, x_, y_, 0};
}

std::optional<InputEvent> PointerInput::cancel() {
    if (!down()) return std::nullopt;
    return release();
}

std::optional<InputEvent> PointerInput::translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can make mouse events out of touches and touches out of mouse events. Both kinds
            // of copy are dropped, or one tap could arrive twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            return press(Source::Mouse, mouseX(e.button.x), mouseY(e.button.y));
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) break;
            return move(mouseX(e.motion.x), mouseY(e.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                source_ != Source::Mouse)
                break;
            return release();
        case SDL_FINGERDOWN: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            auto event = press(Source::Finger, fingerX(e.tfinger.x), fingerY(e.tfinger.y));
            // Set only for an accepted press: a second finger that overwrote it would leave the
            // first one's release unmatched and the pointer stuck down.
            if (event) finger_ = e.tfinger.fingerId;
            return event;
        }
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || source_ != Source::Finger ||
                e.tfinger.fingerId != finger_)
                break;
            return move(fingerX(e.tfinger.x), fingerY(e.tfinger.y));
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || source_ != Source::Finger ||
                e.tfinger.fingerId != finger_)
                break;
            return release();
        case SDL_KEYDOWN: {
            const auto key = gameKey(e.key.keysym.sym);
            // The range test needs the four arrows side by side in Key, from Up to Right.
            const bool arrow = key && *key >= Key::Up && *key <= Key::Right;
            if (e.key.repeat && !arrow) break;  // a held arrow walks on; a held button key once
            // Comes after the repeat test, so holding Escape gives one Back, and before the
            // modifier test, so Ctrl with Escape still gives Back.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
                e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                return InputEvent{Kind::Back, 0, 0, 0};
            // With Ctrl, Alt or the system key held the key is the desktop's, not the game's.
            if (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) break;
            // Shift matters for Tab alone; with any other key it is ignored, so Shift with B is
            // still B.
            if (key == Key::Tab && (e.key.keysym.mod & KMOD_SHIFT))
                return InputEvent{Kind::Key, 0, 0, 0, Key::Backtab};
            if (key) return InputEvent{Kind::Key, 0, 0, 0, *key};
            break;
        }
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace platform::sdl
