#pragma once
// The real game with its additions, as the application installs them, drawn to a recording
// canvas; the drawing of resting screens kept frame by frame, less the rules' own motion, to
// hold that nothing else moves (less motion, the idle motion's rest).
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/game_app.h"
#include "core/game_state.h"
#include "core/layout.h"
#include "core/palette.h"
#include "core/pictures.h"
#include "extras/additions.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_canvas.h"
#include "platform/headless/recording_sound.h"
#include "screens/panels.h"
#include "tests/support/keno_world.h"

namespace app_testing {

namespace layout = core::layout;
using core::Picture;
using core::pictureId;
using platform::InputEvent;
using platform::Key;
using Call = platform::RecordingCanvas::Call;

// One frame's drawing, a line a call.
using Drawing = std::vector<std::string>;

// The rules' own motion, which less motion leaves as it is: the curtains' doors sliding, the
// free-play title's animation (BonusText), the paytable's rows blinking red (ToggleBlink), the
// lobby's statistics ticker (AdvanceTicker) and the spinner after the ad's Continue
// (AdSpinner). Also the session's clock, a fact that changes once a minute. Each is left out
// of a frame's drawing, or only the part of it that moves.
inline std::optional<std::string> stillPart(const Call& c, bool lobby) {
    const auto colour = [](platform::Color k) {
        return std::to_string(k.r) + "," + std::to_string(k.g) + "," + std::to_string(k.b) + "," +
               std::to_string(k.a);
    };
    const auto at = [&] {
        std::ostringstream out;
        out << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h;
        return out.str();
    };
    if (c.isText) {
        std::string text = c.text;
        platform::Color ink = c.color;
        if (lobby && c.y == layout::kTickerY) return "text (ticker)";
        const bool paytable = c.x == layout::kPaytableLeft || c.x == layout::kPaytableRight;
        if (!lobby && paytable && ink == core::palette::kRed) ink = core::palette::kBlue;
        if (text.starts_with("PLAYED ")) text = "PLAYED (clock)" + text.substr(text.find(' ', 7));
        return "text " + text + " " + at() + " " + colour(ink) + " " +
               std::to_string(static_cast<int>(c.align)) + " " +
               std::to_string(static_cast<int>(c.size));
    }
    for (Picture door :
         {Picture::BonusActivatedLeft, Picture::BonusActivatedRight, Picture::BonusLoseLeft,
          Picture::BonusLoseRight, Picture::BonusWinLeft, Picture::BonusWinRight})
        if (c.picture == pictureId(door)) return std::nullopt;
    const bool animated =
        c.picture == pictureId(Picture::BonusText) || c.picture == pictureId(Picture::AdSpinner);
    return "picture " + std::to_string(c.picture) + " " +
           (animated ? std::string("(animated)") : std::to_string(c.frame)) + " " + at();
}

inline Drawing drawingOf(const platform::RecordingCanvas& canvas, bool lobby) {
    Drawing out;
    for (const Call& c : canvas.calls())
        if (auto part = stillPart(c, lobby)) out.push_back(*part);
    return out;
}

// Frames of one resting screen, in order.
struct Rest {
    std::string name;
    std::uint64_t first = 0;  // the frame of frames[0]
    std::vector<Drawing> frames;
};

// Empty when every frame draws what the one before drew, or that less what ended then (a
// part of a celebration, a refusal's light); otherwise the first frame that moved.
inline std::string motionIn(const Rest& rest) {
    for (std::size_t i = 1; i < rest.frames.size(); ++i) {
        const Drawing& before = rest.frames[i - 1];
        const Drawing& now = rest.frames[i];
        // `now` must be `before` with some lines left out, in order.
        auto from = before.begin();
        for (const std::string& line : now) {
            from = std::find(from, before.end(), line);
            if (from == before.end())
                return "frame " + std::to_string(rest.first + i) + " draws \"" + line +
                       "\", not drawn in the frame before";
            ++from;
        }
    }
    return "";
}

// The real game with its additions, drawn to a recording canvas, each frame's drawing kept
// while a resting screen is watched.
struct Program {
    explicit Program(bool lessMotion, std::uint64_t seed = 21, bool idleRest = false)
        : game(options(lessMotion, seed, idleRest), sound, device),
          harness(game.world().scene, &canvas) {
        sound.setClock([this] { return game.world().scene.frame(); });
        harness.setBeforeFrame([this] { canvas.clear(); });
        harness.setAfterFrame([this] {
            if (watching) watching->frames.push_back(drawingOf(canvas, lobby()));
        });
        game.start();
        harness.runFrame();
    }
    app::GameAppOptions options(bool lessMotion, std::uint64_t seed, bool idleRest) {
        app::GameAppOptions o;
        o.idleRest = idleRest;
        o.dataFolder = folder.path();
        o.seed = seed;
        o.durableSaves = false;
        o.deviceWantsLessMotion = lessMotion;
        o.traceSave = [this](const std::string& line) {
            saves.push_back(std::to_string(game.world().scene.frame()) + " " + line);
        };
        o.report = [](const std::string&) {};
        return o;
    }
    core::World& world() { return game.world(); }
    const core::GameState& s() { return game.world().s; }
    bool lobby() { return world().scene.screenName() == screens::kLobbyScreen; }

    void tap(const layout::Rect& box) { harness.tap(box.centreX(), box.centreY()); }
    void key(Key k) {
        world().scene.queue({InputEvent::Kind::Key, 0, 0, harness.frame() + 1, k});
        harness.runFrame();
    }
    void event(InputEvent::Kind kind) {
        world().scene.queue({kind, 0, 0, harness.frame() + 1});
        harness.runFrame();
    }
    // Watches `frames` frames of no input as the resting screen `name`.
    void rest(const std::string& name, int frames) {
        rests.push_back({name, harness.frame() + 1, {}});
        watching = &rests.back();
        harness.runFrames(frames);
        watching = nullptr;
    }
    // Keeps the frame just run as one of the rest `name`, which goes on from the frame before
    // or begins now.
    void keepAs(const std::string& name) {
        const std::uint64_t frame = harness.frame();
        if (rests.empty() || rests.back().name != name ||
            rests.back().first + rests.back().frames.size() != frame)
            rests.push_back({name, frame, {}});
        rests.back().frames.push_back(drawingOf(canvas, lobby()));
    }
    bool showing(screens::PanelKind kind) {
        const screens::Panel* open = screens::openPanel(world());
        return open && open->kind() == kind;
    }
    std::string sounds() const {
        std::string out;
        for (const auto& p : sound.played())
            out += std::to_string(p.sound) + "@" + std::to_string(p.frame) + " ";
        return out;
    }
    // Starts the game on the ticket marked and runs it to its end.
    void playTicket() {
        tap(layout::kStartRoll);
        harness.runUntil([&] { return s().ispicking == 0 && screens::panelsAllowed(world()); });
    }
    // A new ticket of `spots` at one credit, after a game or before the first.
    void mark(const std::vector<int>& spots) {
        tap(layout::kBetOne);
        if (s().numberspicked > 0) tap(layout::kErase);
        for (int k : spots) tap(layout::spot(k));
    }

    testing_support::TempFolder folder;
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    std::vector<std::string> saves;
    app::GameApp game;
    platform::RecordingCanvas canvas;
    platform::Harness harness;
    std::deque<Rest> rests;
    Rest* watching = nullptr;  // the rest `rest` keeps frames for
};

}  // namespace app_testing
