#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/object.h"

namespace platform {

// The single pointer (mouse or one finger) as the logic sees it.
struct Pointer {
    bool down = false;
    double x = 0;
    double y = 0;
};

// The objects of the current screen, their timers, and the frame loop that drives them.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    template <class T, class... Args>
    T& create(double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& object = *owned;
        adopt(std::move(owned), typeid(T), x, y);
        object.onCreate();
        return object;
    }

    // The first live object of exactly type T, or null.
    template <class T>
    T* find() const {
        for (Object* o : typed(typeid(T)))
            if (o->alive()) return static_cast<T*>(o);
        return nullptr;
    }
    template <class T>
    bool exists() const {
        return find<T>() != nullptr;
    }
    template <class T, class F>
    void each(F&& f) const {
        const auto& list = typed(typeid(T));
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->alive()) f(*static_cast<T*>(list[i]));
    }
    template <class T>
    void destroyAll() {
        each<T>([](T& o) { o.destroy(); });
    }

    // Every live object in creation order (for dumps and tests).
    std::vector<const Object*> objects() const;

    // Ends every object and pending timer of the screen at once, then builds the next one.
    // Called from inside an event, the change happens as soon as that handler returns.
    void changeScreen(std::string name, std::function<void()> build);
    const std::string& screenName() const { return screenName_; }

    // Input for a coming frame; an event stamped with a past frame is handled next frame.
    void queue(InputEvent event);
    bool inputPending() const { return !input_.empty(); }
    // Sees each press first; returning true keeps it from the screen (an advertisement
    // covering the screen takes the touch that closes it).
    void setPressFilter(std::function<bool()> filter) { pressFilter_ = std::move(filter); }
    const Pointer& pointer() const { return pointer_; }
    // True during the frame whose input phase handled a Back event.
    bool backPressed() const { return backPressed_; }

    // Runs one frame: input, timers, step, motion, touch, draw (when a canvas is given).
    void runFrame(Canvas* canvas);
    // The number of the frame last run (0 before the first).
    std::uint64_t frame() const { return frame_; }

    // Frames that can change nothing (no input due, nothing moving or animating, no pointer
    // held, no timer due) may be skipped: this is the last frame before anything can happen,
    // or nullopt when the next frame must be run.
    std::optional<std::uint64_t> idleUntil() const;
    // Jumps over idle frames up to `toFrame` (inclusive), as if each had run.
    void skipTo(std::uint64_t toFrame);

    // Timers, called through Object.
    void schedule(Object& o, int step, int frames);
    void cancel(const Object& o, int step);
    bool pending(const Object& o, int step) const;
    // Whether any object has `step` pending (step ids that are unique to one owner).
    bool anyPending(int step) const;
    void destroy(Object& o);

private:
    struct Timer {
        Object* object;
        std::uint64_t seq;
        int step;
        std::uint64_t due;
        std::uint64_t generation;
    };

    void adopt(std::unique_ptr<Object> object, std::type_index type, double x, double y);
    const std::vector<Object*>& typed(std::type_index type) const;
    void applyScreenChange();
    bool changing() const { return static_cast<bool>(nextScreen_); }
    void handleInput();
    template <class F>
    void dispatch(Object& o, F&& handler);
    void dispatchPress();
    void dispatchHeld();
    void dispatchRelease();
    void fireTimers();
    void compact();

    std::vector<std::unique_ptr<Object>> objects_;
    std::unordered_map<std::type_index, std::vector<Object*>> byType_;
    std::vector<Timer> timers_;
    std::deque<InputEvent> input_;
    Pointer pointer_;
    std::vector<Object*> heldThisFrame_;
    bool backPressed_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t nextSeq_ = 1;
    std::string screenName_;
    std::string nextScreenName_;
    std::function<void()> nextScreen_;
    std::function<bool()> pressFilter_;
    bool swallowing_ = false;  // the current touch was taken by the press filter
    bool anyDead_ = false;
    int depth_ = 0;  // > 0 while an event handler runs
    std::uint64_t nextGeneration_ = 1;
};

}  // namespace platform
