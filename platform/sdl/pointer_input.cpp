#include "platform/sdl/pointer_input.h"

namespace platform::sdl {

using Kind = InputEvent::Kind;

std::optional<InputEvent> PointerInput::press(Source source, double x, double y) {
    if (down() || !inside(x, y)) return std::nullopt;
    source_ = source;
    x_ = x;
    y_ = y;
    return InputEvent{Kind::Press, x, y, 0};
}

std::optional<InputEvent> PointerInput::move(double x, double y) {
    x_ = x;
    y_ = y;
    return InputEvent{Kind::Move, x, y, 0};
}

std::optional<InputEvent> PointerInput::release() {
    source_ = Source::None;
    return InputEvent{Kind::Release, x_, y_, 0};
}

std::optional<InputEvent> PointerInput::cancel() {
    if (!down()) return std::nullopt;
    return release();
}

std::optional<InputEvent> PointerInput::translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            return press(Source::Mouse, e.button.x, e.button.y);
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) break;
            return move(e.motion.x, e.motion.y);
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                source_ != Source::Mouse)
                break;
            return release();
        case SDL_FINGERDOWN: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            auto event = press(Source::Finger, e.tfinger.x * width_, e.tfinger.y * height_);
            if (event) finger_ = e.tfinger.fingerId;
            return event;
        }
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || source_ != Source::Finger ||
                e.tfinger.fingerId != finger_)
                break;
            return move(e.tfinger.x * width_, e.tfinger.y * height_);
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || source_ != Source::Finger ||
                e.tfinger.fingerId != finger_)
                break;
            return release();
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
                e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                return InputEvent{Kind::Back, 0, 0, 0};
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace platform::sdl
