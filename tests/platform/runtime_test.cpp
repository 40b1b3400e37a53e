#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/frames.h"
#include "platform/headless/counting_sound.h"
#include "platform/headless/harness.h"
#include "platform/headless/recording_canvas.h"
#include "platform/scene.h"

namespace {

using platform::Harness;
using platform::Object;
using platform::Scene;

// An object that logs its events as "<name>:<event>@<frame>".
struct Probe : Object {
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
    scene.queue({platform::InputEvent::Kind::Press, 5, 5, 1});
    scene.queue({platform::InputEvent::Kind::Move, 25, 5, 1});
    scene.queue({platform::InputEvent::Kind::Move, 26, 5, 1});
    scene.queue({platform::InputEvent::Kind::Move, 45, 5, 1});
    scene.runFrame(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a:pressed@1", "a:held@1", "b:held@1", "c:held@1"}));
}

// Each event reaches the objects whose type hears it (an override in a base class counts), in
// creation order; one made under the pointer by a hold or a key is held in the same frame.
TEST(Pointer, EachEventReachesTheTypesThatHearItAndWhatIsMadeUnderThePointer) {
    struct Presses : Object {
        explicit Presses(std::vector<std::string>& log) : log(log) {}
        const char* name() const override { return "Presses"; }
        void onPressed() override { log.push_back("presses:pressed"); }
        std::vector<std::string>& log;
    };
    struct PressesToo final : Presses {
        using Presses::Presses;
    };
    struct Releases final : Object {
        explicit Releases(std::vector<std::string>& log) : log(log) {}
        const char* name() const override { return "Releases"; }
        void onReleased() override { log.push_back("releases:released"); }
        std::vector<std::string>& log;
    };
    struct Spawner final : Probe {
        using Probe::Probe;
        void onHeld() override {
            note("held");
            if (spawned) return;
            spawned = true;
            auto& made = scene().create<Probe>(x, y, log, tag + "+");
            made.w = made.h = 10;
        }
        bool spawned = false;
    };
    Scene scene;
    std::vector<std::string> log;
    scene.create<Releases>(0, 0, log);
    auto& spawner = scene.create<Spawner>(0, 0, log, "s");
    spawner.w = spawner.h = 10;
    for (Object* o : {static_cast<Object*>(&scene.create<PressesToo>(0, 0, log)),
                      static_cast<Object*>(&scene.create<Presses>(0, 0, log))})
        o->w = o->h = 10;
    Harness h(scene);
    h.press(5, 5);
    h.release();
    EXPECT_EQ(log, (std::vector<std::string>{"s:pressed@1", "presses:pressed", "presses:pressed",
                                             "s:held@1", "s+:held@1", "releases:released",
                                             "s:released@2", "s+:released@2"}));

    // After a press that held nothing, a key of the same frame makes one under the pointer.
    Scene keyed;
    log.clear();
    keyed.setKeyHandler([&](platform::Key) {
        auto& made = keyed.create<Probe>(0, 0, log, "k");
        made.w = made.h = 10;
    });
    keyed.queue({platform::InputEvent::Kind::Press, 5, 5, 1});
    keyed.queue({platform::InputEvent::Kind::Key, 0, 0, 1});
    keyed.runFrame(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"k:held@1"}));
}

TEST(Pointer, PressFilterSwallowsTheWholeTouch) {
    Scene scene;
    std::vector<std::string> log;
    auto& a = scene.create<Probe>(0, 0, log, "a");
    a.w = a.h = 10;
    bool covered = true;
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
    m.hspeed = 8;
    auto& wall = scene.create<Wall>(480, 0);
    wall.w = 480;
    wall.h = 640;
    Harness(scene).runFrames(70);
    // Edge to edge at frame 60 is no overlap; frame 61 overlaps.
    EXPECT_EQ(m.touchedAt, 61u);
}

// Speeds set at any moment (built with one, set in onCreate, stopped and set going again by
// timers, through frameSpeed alone) move an object exactly as a look at every object would.
TEST(Motion, ObjectsStopAndStartAgainWhateverSetsTheirSpeed) {
    struct Mover : Object {
        Mover() { hspeed = 1; }
        const char* name() const override { return "Mover"; }
        void onCreate() override { vspeed = 0.5; }
        void onTimer(int step) override {
            if (step == 1) hspeed = vspeed = 0;  // after frame 3's timers: still for a while
            if (step == 2) frameSpeed = 0.25;    // animating in place
            if (step == 3) frameSpeed = 0;
            if (step == 4) hspeed -= 2;
        }
    };
    Scene scene;
    auto& m = scene.create<Mover>(0, 0);
    m.frameCount = 4;
    m.schedule(1, 3);
    m.schedule(2, 5);
    m.schedule(3, 9);
    m.schedule(4, 12);
    const struct {
        int frame;
        double x, y, picture;
    } expected[] = {{1, 1, 0.5, 0}, {2, 2, 1, 0},   {3, 2, 1, 0},  {5, 2, 1, 0.25},
                    {8, 2, 1, 1},   {9, 2, 1, 1},   {11, 2, 1, 1}, {12, -0, 1, 1},
                    {14, -4, 1, 1}, {20, -16, 1, 1}};
    Harness h(scene);
    for (const auto& e : expected) {
        h.runFrames(e.frame - static_cast<int>(scene.frame()));
        EXPECT_EQ(m.x, e.x) << "frame " << e.frame;
        EXPECT_EQ(m.y, e.y) << "frame " << e.frame;
        EXPECT_EQ(m.frame, e.picture) << "frame " << e.frame;
    }
}

// Only objects that override onStep or wantsTouch are visited in those phases; an override
// made in a base class counts, one that left the step phase is not stepped, and objects
// created in a step step from the next frame on.
TEST(Phases, StepsAndTouchesReachEveryObjectThatOverridesThem) {
    struct Stepper : Probe {
        using Probe::Probe;
        void onStep() override {
            note("step");
            if (!spawned) {
                spawned = true;
                scene().create<Stepper>(0, 0, log, tag + "+");
            }
        }
        bool spawned = false;
    };
    struct Inherited : Stepper {
        using Stepper::Stepper;
        bool wantsTouch() const override { return true; }
        void onTouch(Object& other) override { note(std::string("touch ") + other.name()); }
    };
    struct Stepless : Stepper {
        using Stepper::Stepper;
        void onCreate() override { leaveStepPhase(); }
    };
    Scene scene;
    std::vector<std::string> log;
    scene.create<Stepless>(0, 0, log, "stepless");
    auto& quiet = scene.create<Probe>(0, 0, log, "quiet");
    quiet.w = quiet.h = 10;
    auto& i = scene.create<Inherited>(0, 0, log, "i");
    i.w = i.h = 10;
    i.spawned = true;
    auto& s = scene.create<Stepper>(0, 0, log, "s");
    s.w = s.h = 10;
    Harness(scene).runFrames(2);
    // s+ has no box, so nothing touches it.
    EXPECT_EQ(log, (std::vector<std::string>{"i:step@1", "s:step@1", "i:touch Probe@1",
                                             "i:touch Probe@1", "i:step@2", "s:step@2", "s+:step@2",
                                             "i:touch Probe@2", "i:touch Probe@2"}));
}

namespace {

// A toucher that names the one type whose touch matters to it, and that type.
struct Target final : Probe {
    using Probe::Probe;
};
struct Seeker final : Probe {
    using Probe::Probe;
    using TouchesOnly = Target;
    bool wantsTouch() const override { return true; }
    void onTouch(Object& other) override {
        note("touch " + static_cast<Probe&>(other).tag);
        if (spawned) return;
        spawned = true;
        auto& late = scene().create<Target>(0, 0, log, "t3");
        late.w = late.h = 10;
    }
    bool spawned = false;
};

}  // namespace

// It meets only those, in creation order; one created by a touch is tested from the next frame
// on.
TEST(Phases, ATouchLimitedToOneTypeMeetsThoseAloneInCreationOrder) {
    Scene scene;
    std::vector<std::string> log;
    const auto boxed = [](Probe& p, double x) { p.x = x, p.w = p.h = 10; };
    boxed(scene.create<Target>(0, 0, log, "t1"), 0);
    boxed(scene.create<Probe>(0, 0, log, "other"), 0);
    boxed(scene.create<Seeker>(0, 0, log, "s"), 0);
    boxed(scene.create<Target>(0, 0, log, "t2"), 5);
    boxed(scene.create<Target>(0, 0, log, "far"), 100);
    Harness(scene).runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"s:touch t1@1", "s:touch t2@1", "s:touch t1@2",
                                             "s:touch t2@2", "s:touch t3@2"}));
}

// The drawing order is a stable sort by depth of the objects alive when drawing starts, however
// objects come, go and change depth, between frames and while drawing; objects that keep the
// default drawing (drawn by the scene without a call) take their places among the others.
TEST(DrawOrder, StaysAStableSortByDepthThroughCreationsChangesAndDeaths) {
    struct Plain final : Object {
        const char* name() const override { return "Plain"; }
    };
    struct Drawn final : Object {
        const char* name() const override { return "Drawn"; }
        void onDraw(platform::Canvas& canvas) override {
            canvas.sprite(id, 0, 0, 0, 0, 0);
            if (nextDepth) depth = *std::exchange(nextDepth, std::nullopt);
            if (spawnDepth) {
                auto& child = scene().create<Drawn>(0, 0);
                child.id = spawnId;
                child.depth = *std::exchange(spawnDepth, std::nullopt);
            }
        }
        int id = 0;
        std::optional<int> nextDepth, spawnDepth;
        int spawnId = 0;
    };
    Scene scene;
    platform::RecordingCanvas canvas;
    std::vector<Object*> all;  // in creation order
    std::mt19937 rng(5);
    const auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // A Plain one's picture is its id.
    const auto idOf = [](Object* o) {
        const Drawn* d = platform::exactly<Drawn>(*o);
        return d ? d->id : o->picture;
    };
    int nextId = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (int k = roll(4); k > 0; --k) {
            switch (roll(5)) {
                case 0: {
                    auto& d = scene.create<Drawn>(0, 0);
                    d.id = nextId++;
                    all.push_back(&d);
                    d.depth = roll(6);
                    break;
                }
                case 1: {
                    auto& p = scene.create<Plain>(0, 0);
                    p.picture = nextId++;
                    all.push_back(&p);
                    p.depth = roll(6);
                    break;
                }
                case 2:
                    if (!all.empty()) all[roll(static_cast<int>(all.size()))]->depth = roll(6);
                    break;
                case 3:
                    if (!all.empty()) {
                        const auto at = all.begin() + roll(static_cast<int>(all.size()));
                        (*at)->destroy();
                        all.erase(at);
                    }
                    break;
                default:
                    if (all.empty()) break;
                    if (auto* d =
                            platform::exactly<Drawn>(*all[roll(static_cast<int>(all.size()))])) {
                        if (roll(2))
                            d->nextDepth = roll(6);
                        else
                            d->spawnDepth = roll(6), d->spawnId = 1000000 + frame;
                    }
            }
        }
        std::vector<Object*> expected = all;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Object* a, const Object* b) { return a->depth < b->depth; });
        canvas.clear();
        scene.runFrame(&canvas);
        std::vector<int> want, drawn;
        for (Object* o : expected) want.push_back(idOf(o));
        for (const auto& call : canvas.calls()) drawn.push_back(call.picture);
        ASSERT_EQ(drawn, want) << "frame " << frame;
        // The children born while drawing join the shadow list in creation order.
        scene.each<Drawn>([&](Drawn& d) {
            if (d.id >= 1000000 && std::find(all.begin(), all.end(), &d) == all.end())
                all.push_back(&d);
        });
    }
}

TEST(IdleFrames, SkippingGivesTheSameTimingAsRunningEveryFrame) {
    Scene scene;
    std::vector<std::string> log;
    auto& p = scene.create<Probe>(0, 0, log);
    p.schedule(1, 40);
    scene.queue({platform::InputEvent::Kind::Back, 0, 0, 25});
    auto idle = scene.idleUntil();
    ASSERT_TRUE(idle);
    EXPECT_EQ(*idle, 24u);
    scene.skipTo(*idle);
    scene.runFrame(nullptr);
    EXPECT_TRUE(scene.backPressed());
    EXPECT_EQ(scene.idleUntil().value(), 39u);
    scene.skipIdleFrames();
    EXPECT_EQ(scene.frame(), 39u);
    scene.skipIdleFrames();  // the next frame must run
    EXPECT_EQ(scene.frame(), 39u);
}

// A scene never drawn leaves out the steps that only choose looks, from the objects made after
// it is told; every other step runs as before.
struct Look final : Probe {
    static constexpr bool kStepChoosesLookOnly = true;
    using Probe::Probe;
    void onStep() override { note("look"); }
};
struct Rule final : Probe {
    using Probe::Probe;
    void onStep() override { note("rule"); }
};

TEST(Phases, AStepThatOnlyChoosesLooksIsLeftOutOfAScenesNeverDrawn) {
    for (bool looksLeftOut : {false, true}) {
        Scene scene;
        std::vector<std::string> log;
        if (looksLeftOut) scene.leaveLooksOut();
        scene.create<Look>(0, 0, log, "a");
        scene.create<Rule>(0, 0, log, "b");
        scene.runFrame(nullptr);
        const std::vector<std::string> want =
            looksLeftOut ? std::vector<std::string>{"b:rule@1"}
                         : std::vector<std::string>{"a:look@1", "b:rule@1"};
        EXPECT_EQ(log, want);
    }
}

// The headless run's sound keeps counts and the latest sounds in the same memory however long
// the run: the window of latest sounds slides over the wrap of its ring.
TEST(CountingSound, CountsEverySoundAndKeepsTheLatestInOrder) {
    platform::CountingSound sound;
    EXPECT_TRUE(sound.latest().empty());
    std::vector<int> played;
    for (int i = 0; i < 40; ++i) {
        const int id = (i * 7) % 9;
        sound.play(id);
        played.push_back(id);
        const std::size_t kept = std::min<std::size_t>(played.size(), 16);
        ASSERT_EQ(sound.latest(), std::vector<int>(played.end() - kept, played.end())) << i;
    }
    EXPECT_EQ(sound.total(), 40u);
    for (int id = 0; id < 9; ++id)
        EXPECT_EQ(sound.count(id), std::uint64_t(std::count(played.begin(), played.end(), id)));
    EXPECT_EQ(sound.count(9), 0u);
    EXPECT_EQ(sound.count(-1), 0u);
}

}  // namespace
