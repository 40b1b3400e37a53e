/*
 * Drives a bare scene frame by frame and checks when timers, touches, screen changes and overlaps
 * take effect. A probe writes its events with the frame number into a log the test owns, and the
 * test compares the whole log, so an extra event or a wrong order fails just as a missing one
 * does. Frames count from 1: a timer set before the first frame with a delay of 3 fires in frame
 * 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frames.h"
#include "platform/headless/harness.h"
#include "platform/scene.h"

namespace {

using platform::Harness;
using platform::Object;
using platform::Scene;

// An object that logs its events as "<name>:<event>@<frame>".
struct Probe : Object {
    // Probes of one test share the log by reference, so it also shows the order between objects;
    // the tag tells them apart.
    explicit Probe(std::vector<std::string>& log, std::string tag = "p")
        : log(log), tag(std::move(tag)) {}
    const char* name() const override { return "Probe"; }
    void note(const std::string& what) {
        log.push_back(tag + ":" + what + "@" + std::to_string(scene().frame()));
    }
    void onTimer(int step) override { note("timer" + std::to_string(step)); }
    void onPressed() override { note("pressed"); }
    void onHeld() override { note("held"); }
    void onReleased() override { note("released"); }
    std::vector<std::string>& log;
    std::string tag;
};

// At 60 frames a second 0.08 s is 4.8 frames and gives 5; 0.001 s and 0 s both give 1, so a delay
// is at least one frame.
TEST(SecondsToFrames, FollowsTheRoundingRule) {
    const std::pair<double, int> cases[] = {{0.5, 30}, {0.3, 18}, {0.15, 9}, {0.08, 5},  {1.5, 90},
                                            {2, 120},  {3, 180},  {5, 300},  {0.001, 1}, {0, 1}};
    for (auto [seconds, frames] : cases)
        EXPECT_EQ(platform::secondsToFrames(seconds), frames) << seconds;
}

TEST(Timers, OneFrameDelayFiresOnTheNextFrame) {
    Scene scene;
    std::vector<std::string> log;
    auto& p = scene.create<Probe>(0, 0, log);
    Harness h(scene);
    h.runFrames(3);
    p.schedule(7, 1);  // between frames 3 and 4
    h.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"p:timer7@4"}));
}

TEST(Timers, SchedulingAgainReplacesThePendingFiring) {
    Scene scene;
    std::vector<std::string> log;
    auto& p = scene.create<Probe>(0, 0, log);
    p.schedule(1, 5);
    // A pending firing is known by its step: this one moves step 1 from frame 5 to frame 10, while
    // step 2 keeps its own time.
    p.schedule(1, 10);
    p.schedule(2, 3);
    Harness(scene).runFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"p:timer2@3", "p:timer1@10"}));
}

TEST(Timers, AHandlerThatReschedulesADueStepOfTheSameFrameCancelsIt) {
    struct Twin : Probe {
        using Probe::Probe;
        void onTimer(int step) override {
            Probe::onTimer(step);
            // Both steps are due in frame 2 and step 1 runs first, so step 2 loses that firing and
            // gets 2 + 4 = frame 6 instead.
            if (step == 1) schedule(2, 4);
        }
    };
    Scene scene;
    std::vector<std::string> log;
    auto& t = scene.create<Twin>(0, 0, log);
    t.schedule(1, 2);
    t.schedule(2, 2);
    Harness(scene).runFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"p:timer1@2", "p:timer2@6"}));
}

TEST(Timers, ChangingScreenEndsEveryObjectAndPendingTimer) {
    Scene scene;
    std::vector<std::string> log;
    auto& p = scene.create<Probe>(0, 0, log);
    p.schedule(1, 2);
    // Called outside a handler, the change is done at once: the builder has run on return, and `p`
    // must not be used from here on.
    scene.changeScreen("next", [&] { scene.create<Probe>(0, 0, log, "q").schedule(3, 1); });
    EXPECT_EQ(scene.screenName(), "next");
    Harness(scene).runFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"q:timer3@1"}));
    EXPECT_EQ(scene.objects().size(), 1u);
}

TEST(Timers, AScreenChangeFromAHandlerTakesEffectWhenItReturns) {
    struct Leaver : Probe {
        using Probe::Probe;
        void onPressed() override {
            Probe::onPressed();
            scene().changeScreen("other",
                                 [this] { scene().create<Probe>(0, 0, log, "new").w = 0; });
            // The change waits for the handler to return, so this line still runs and logs in
            // frame 1.
            note("after-change");
        }
    };
    Scene scene;
    std::vector<std::string> log;
    auto& a = scene.create<Leaver>(0, 0, log, "a");
    a.w = a.h = 10;
    auto& b = scene.create<Probe>(0, 0, log, "b");
    b.w = b.h = 10;
    Harness h(scene);
    h.press(5, 5);
    // b was on the old screen: it gets neither the press nor the hold.
    EXPECT_EQ(log, (std::vector<std::string>{"a:pressed@1", "a:after-change@1"}));
    EXPECT_EQ(scene.screenName(), "other");
}

TEST(Pointer, PressHeldEveryFrameAndReleaseAnywhere) {
    Scene scene;
    std::vector<std::string> log;
    auto& a = scene.create<Probe>(0, 0, log, "a");
    a.w = a.h = 10;
    auto& b = scene.create<Probe>(20, 0, log, "b");
    b.w = b.h = 10;
    Harness h(scene);
    h.press(5, 5);
    h.hold(1);
    h.drag(25, 5, 1);
    // The release reaches both probes: a, which the pointer had left, and b, which was never
    // pressed.
    h.release();
    EXPECT_EQ(log, (std::vector<std::string>{"a:pressed@1", "a:held@1", "a:held@2", "b:held@3",
                                             "a:released@4", "b:released@4"}));
}

TEST(Pointer, AFastSwipeHoldsEverySampleItCrossesOnce) {
    Scene scene;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        auto& o = scene.create<Probe>(i * 20, 0, log, std::string(1, char('a' + i)));
        o.w = o.h = 10;
    }
    // Queued by hand for frame 1, so that one frame holds all four samples; 25 and 26 both lie on
    // b, which still gets a single hold.
    scene.queue({platform::InputEvent::Kind::Press, 5, 5, 1});
    scene.queue({platform::InputEvent::Kind::Move, 25, 5, 1});
    scene.queue({platform::InputEvent::Kind::Move, 26, 5, 1});
    scene.queue({platform::InputEvent::Kind::Move, 45, 5, 1});
    scene.runFrame(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a:pressed@1", "a:held@1", "b:held@1", "c:held@1"}));
}

TEST(Pointer, PressFilterSwallowsTheWholeTouch) {
    Scene scene;
    std::vector<std::string> log;
    auto& a = scene.create<Probe>(0, 0, log, "a");
    a.w = a.h = 10;
    bool covered = true;
    // Answers true once and false from then on. The move and the release stay unlogged although
    // the filter would now let them by, so the verdict on the press holds for the whole touch.
    scene.setPressFilter([&] { return std::exchange(covered, false); });
    Harness h(scene);
    h.press(5, 5);
    h.move(6, 6);
    h.release();
    EXPECT_EQ(log, (std::vector<std::string>{}));
    h.press(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:pressed@4", "a:held@4"}));
}

TEST(Motion, TouchIsTestedAfterMotion) {
    struct Mover : Object {
        const char* name() const override { return "Mover"; }
        bool wantsTouch() const override { return true; }
        void onTouch(Object&) override {
            if (touchedAt == 0) touchedAt = scene().frame();
        }
        std::uint64_t touchedAt = 0;
    };
    struct Wall : Object {
        const char* name() const override { return "Wall"; }
    };
    Scene scene;
    auto& m = scene.create<Mover>(-480, 0);
    m.w = 480;
    m.h = 640;
    // The right edge stands at 8 x frame: 480 in frame 60, just touching the wall, and 488 in
    // frame 61. Testing before the motion would report 62.
    m.hspeed = 8;
    auto& wall = scene.create<Wall>(480, 0);
    wall.w = 480;
    wall.h = 640;
    Harness(scene).runFrames(70);
    // Edge to edge at frame 60 is no overlap; frame 61 overlaps.
    EXPECT_EQ(m.touchedAt, 61u);
}

TEST(IdleFrames, SkippingGivesTheSameTimingAsRunningEveryFrame) {
    Scene scene;
    std::vector<std::string> log;
    auto& p = scene.create<Probe>(0, 0, log);
    p.schedule(1, 40);
    scene.queue({platform::InputEvent::Kind::Back, 0, 0, 25});
    auto idle = scene.idleUntil();
    ASSERT_TRUE(idle);
    // Back is due in frame 25, so 24 is the last frame that may be skipped, and the frame run next
    // is 25 itself. The timer due in 40 then gives 39.
    EXPECT_EQ(*idle, 24u);
    scene.skipTo(*idle);
    scene.runFrame(nullptr);
    EXPECT_TRUE(scene.backPressed());
    EXPECT_EQ(scene.idleUntil().value(), 39u);
}

}  // namespace
