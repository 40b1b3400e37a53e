#include "app/window/window_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "access/focus.h"
#include "access/spoken_words.h"
#include "app/window/arranged_canvas.h"
#include "app/window/arranged_fit.h"
#include "app/window/not_saved_notice.h"
#include "core/layout.h"
#include "extras/turbo.h"
#include "fx/effect.h"
#include "fx/rest.h"
#include "platform/frames.h"
#include "platform/headless/null_services.h"
#include "screens/panels.h"

namespace app {

namespace {
// A pass that owes more busy frames than this has fallen behind (a stall, a debugger):
// the rest of the owed time is dropped rather than run in a burst.
constexpr int kMostBusyFramesPerPass = 8;
constexpr int kLongestWaitMillis = 500;
constexpr double kRestSeconds = static_cast<double>(fx::kRestFrames) / platform::kFramesPerSecond;

// Frames that are run but not shown are still drawn somewhere: drawing may write the record
// (the session summary works out its percentage as it is drawn), as in the headless run.
platform::NullCanvas gNoCanvas;
}  // namespace

WindowLoop::WindowLoop(Setup setup)
    : s_(setup),
      step_(platform::kFramesPerSecond),
      pointer_(core::layout::kWidth, core::layout::kHeight),
      lastTick_(SDL_GetPerformanceCounter()),
      lastTouch_(lastTick_) {
    // The first frame is owed at once: the window shows the game as soon as it can.
    step_.add(step_.step());
    // On a GPU's renderer (llvmpipe included) a frame is a copy of the last one and what
    // changed. SDL's own software renderer resamples a clipped stretch a hair differently,
    // so there every frame is drawn whole, as it always looks the same.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(s_.window.renderer(), &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        s_.look.cacheFrames();
    s_.look.arrange(arrangement_);
    s_.game.assistance().setArrangement(arrangement_);
    noteAds();
    refit();
}

void WindowLoop::refit() {
    const SDL_FPoint safe = s_.window.safeSize();
    if (safe.x != safe_.x || safe.y != safe_.y) {
        safe_ = safe;
        const arrange::Arrangement a = arrange::Arrangement::forArea(safe.x, safe.y);
        if (!(a == arrangement_)) {
            // A touch under way was placed in the old arrangement: it ends here, and the
            // finger starts a new one once it is lifted. No frame runs for the change.
            if (auto release = pointer_.cancel()) deliver(*release);
            arrangement_ = a;
            s_.look.arrange(arrangement_);
            s_.game.assistance().setArrangement(arrangement_);
            dirty_ = mustShow_ = true;
        }
    }
    const platform::sdl::LayoutFit fit = s_.window.fit(arrangement_.width(), arrangement_.height());
    if (fit == fit_) return;
    fit_ = fit;
    pointer_.place(fit_, s_.window.pixelsPerPoint());
    dirty_ = mustShow_ = true;
}

ScreenFit WindowLoop::screenFit() const {
    return inPoints({arrangement_, fit_}, s_.window.pixelsPerPoint().x);
}

void WindowLoop::deliver(const platform::InputEvent& event) {
    if (event.kind == platform::InputEvent::Kind::Key) return key(event.key);
    for (const platform::InputEvent& e : arranged_.translate(event, arrangement_, s_.game.world(),
                                                             s_.game.ads().interstitialShowing()))
        send(e);
}

void WindowLoop::send(platform::InputEvent event) {
    platform::Scene& scene = s_.game.world().scene;
    if (scene.frame() < s_.replayUntil) return;  // the journal being replayed has the pointer
    event.frame = scene.frame() + 1;
    if (event.kind != platform::InputEvent::Kind::Reminder) {
        lastTouch_ = SDL_GetPerformanceCounter();
        s_.game.world().rest.since.reset();  // the frame of the touch moves again
    }
    scene.queue(event);
    if (s_.journal) s_.journal->write(event);
}

void WindowLoop::pressAt(double layoutX, double layoutY) {
    if (releaseAfter_) send({platform::InputEvent::Kind::Release});
    send({platform::InputEvent::Kind::Press, layoutX, layoutY});
    releaseAfter_ = s_.game.world().scene.frame() + 1;
}

void WindowLoop::key(platform::Key key) {
    // Enter presses the focused control where it stands, journaled as the press it is: the
    // focus is the screen's and no part of the journal, so a replay on a screen of another
    // shape presses the same control.
    if (key == platform::Key::Enter) {
        if (const auto control = accessibility::focusedControl(s_.game.world())) {
            pressAt(control->place.box.centreX(), control->place.box.centreY());
            return;
        }
    }
    send({platform::InputEvent::Kind::Key, 0, 0, 0, key});
}

void WindowLoop::back() {
    send({platform::InputEvent::Kind::Back});
}

bool WindowLoop::readyFrame() {
    releaseDue();
    return !s_.beforeFrame || s_.beforeFrame();
}

void WindowLoop::releaseDue() {
    if (releaseAfter_ && s_.game.world().scene.frame() >= *releaseAfter_) {
        releaseAfter_.reset();
        send({platform::InputEvent::Kind::Release});
    }
}

void WindowLoop::showTitle() {
    if (!s_.titleFollowsGame) return;
    std::string title = accessibility::windowTitle(s_.game.world());
    if (title == title_) return;
    title_ = std::move(title);
    SDL_SetWindowTitle(s_.window.window(), title_.c_str());
}

void WindowLoop::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (auto release = pointer_.cancel()) deliver(*release);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // Time spent hidden is not owed to the logic.
                    lastTick_ = SDL_GetPerformanceCounter();
                    dirty_ = mustShow_ = true;
                    break;
                default:
                    refit();
                    dirty_ = mustShow_ = true;
                    break;  // exposed, resized, moved: draw again
            }
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            s_.look.forget();
            dirty_ = mustShow_ = true;
            return;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                s_.window.toggleFullscreen();
                return;
            }
            break;
        default:
            break;
    }
    if (auto event = pointer_.translate(e)) deliver(*event);
}

bool WindowLoop::unchangedNext() const {
    const platform::Scene& scene = s_.game.world().scene;
    const auto until = scene.idleUntil();
    if (!until || *until < scene.frame() + 1) return false;
    if (fx::nextChange(scene) <= scene.frame() + 1) return false;  // the motion's next step
    bool animated = false;
    scene.eachLive([&](const platform::Object& o) {
        animated = animated || (o.visible && o.picture >= 0 && o.frameSpeed != 0);
    });
    return !animated;
}

void WindowLoop::noteAds() {
    const platform::SimulatedAds& ads = s_.game.ads();
    const AdState now{ads.bannerShown(), ads.bannerX(), ads.bannerY(), ads.interstitialShowing()};
    if (!(now == ads_)) dirty_ = true;
    ads_ = now;
}

void WindowLoop::present(bool target) {
    s_.window.drawInLayout(fit_);
    const float scale = fit_.scale;
    if (scale != scale_) {
        s_.look.setScale(scale);
        scale_ = scale;
    }
    s_.look.beginFrame();
    ArrangedCanvas canvas(s_.look, s_.game.world());
    s_.game.runFrame(&canvas);
    s_.look.drawAds(s_.game.ads(), screens::screenCovered(s_.game.world()));
    drawNotSavedNotice(s_.look.canvas(), s_.game.saveNotice(),
                       s_.game.world().scene.screenName() == screens::kGameScreen);
    // A frame that looks like the one on screen is not presented again, unless the window
    // needs it drawn (exposed, resized) or it is the frame a run ends on.
    if (s_.look.finishFrame(mustShow_ || target || presented_ == 0)) {
        SDL_RenderPresent(s_.window.renderer());
        ++presented_;
    }
    s_.window.drawAnywhere();
    s_.look.endFrame();
    dirty_ = mustShow_ = false;
}

bool WindowLoop::runHiddenFrames() {
    core::World& world = s_.game.world();
    platform::Scene& scene = world.scene;
    for (int hidden = 0; extras::hideAnother(world, hidden); ++hidden) {
        if (!readyFrame()) return false;
        // The frame --frames ends on is shown.
        if (s_.lastFrame && scene.frame() + 1 >= *s_.lastFrame) break;
        if (unchangedNext()) {
            scene.skipTo(scene.frame() + 1);
        } else {
            s_.game.runFrame(&gNoCanvas);
            dirty_ = true;
        }
        noteAds();
        if (s_.device.quitRequested()) return false;
    }
    return true;
}

bool WindowLoop::iterate() {
    if (s_.eachPass) s_.eachPass();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    refit();
    if (quit_ || s_.device.quitRequested() || done_) return false;
    // The session's reminder is decided here, from the wall clock, and journaled as input.
    // While a journal is replayed only its own reminders are shown.
    if (s_.game.world().scene.frame() >= s_.replayUntil && s_.game.reminderDue())
        send({platform::InputEvent::Kind::Reminder});

    const Uint64 now = SDL_GetPerformanceCounter();
    restIfUntouched(now);
    const double elapsed = static_cast<double>(now - lastTick_) / SDL_GetPerformanceFrequency();
    lastTick_ = now;
    if (s_.window.concealed()) return true;  // nothing to show; run() sleeps on events
    step_.add(elapsed);

    platform::Scene& scene = s_.game.world().scene;
    if (s_.thinnedSound)
        s_.thinnedSound->setShownTime(static_cast<double>(now) / SDL_GetPerformanceFrequency(),
                                      extras::turboOf(s_.game.world()) != extras::Turbo::Normal);
    int busy = 0;
    while (step_.take()) {
        if (!runHiddenFrames()) {
            done_ = true;
            return false;
        }
        if (!readyFrame()) {
            done_ = true;
            return false;
        }
        const std::uint64_t next = scene.frame() + 1;
        const bool target = s_.lastFrame && next >= *s_.lastFrame;
        const bool lastOwed = step_.untilNext() > 0 || target;
        const bool unchanged = unchangedNext();
        if (lastOwed && (dirty_ || !unchanged || target)) {
            present(target);
        } else if (unchanged) {
            scene.skipTo(next);
        } else {
            if (++busy > kMostBusyFramesPerPass) {
                step_.drop();
                break;
            }
            s_.game.runFrame(&gNoCanvas);
            dirty_ = true;
        }
        noteAds();
        if (target || s_.device.quitRequested()) {
            done_ = true;
            return false;
        }
    }
    showTitle();
    // Only once the first frame is on screen, and only if the run goes on after it.
    if (presented_ > 0 && s_.afterFirstFrame) std::exchange(s_.afterFirstFrame, nullptr)();
    return true;
}

void WindowLoop::restIfUntouched(Uint64 now) {
    core::World& world = s_.game.world();
    if (world.rest.clock != core::World::IdleRest::Clock::Wall || world.rest.since) return;
    const double untouched = static_cast<double>(now - lastTouch_) / SDL_GetPerformanceFrequency();
    // What the screen shows now is the current frame's look: the rest keeps it.
    if (untouched >= s_.restAfterSeconds.value_or(kRestSeconds))
        world.rest.since = world.scene.frame();
}

int WindowLoop::waitMillis() const {
    if (dirty_) return static_cast<int>(step_.untilNext() * 1000);
    double seconds = step_.untilNext();
    if (unchangedNext()) {
        const platform::Scene& scene = s_.game.world().scene;
        if (const auto until = scene.idleUntil()) {
            std::uint64_t quietFrames = *until - scene.frame();
            quietFrames = std::min(quietFrames, fx::nextChange(scene) - scene.frame() - 1);
            if (s_.lastFrame && *s_.lastFrame > scene.frame())
                quietFrames = std::min(quietFrames, *s_.lastFrame - scene.frame() - 1);
            // At turbo quiet time goes faster: each shown frame stands for several.
            const int pace = extras::framesPerShownFrame(extras::turboOf(s_.game.world()));
            seconds += static_cast<double>(quietFrames / pace) * step_.step();
        }
    }
    return std::clamp(static_cast<int>(seconds * 1000), 0, kLongestWaitMillis);
}

void WindowLoop::run() {
    while (iterate()) {
        if (s_.window.concealed()) {
            SDL_WaitEvent(nullptr);  // minimised or hidden: sleep until the window comes back
            continue;
        }
        const int wait = waitMillis();
        if (wait > 0) SDL_WaitEventTimeout(nullptr, wait);
    }
}

}  // namespace app
