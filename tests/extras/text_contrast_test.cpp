// Every text the game draws, measured in the game's own rendering (SDL's software renderer, at
// two pixels a CSS pixel on a phone and at one in the cabinet) against what lies behind it: at
// least 4.5:1 by WCAG 2's relative luminance, 3:1 for text of 24 CSS px and more as shown.
//
// A frame's drawing is recorded once and drawn again: without any text (the background), and
// with all (where texts meet, such as a text and its shadow, without each in turn). The text's
// ink is the pixels that differ; its contrast is its own colour (over the background where it
// is see-through) against the median of the background under its ink. Exempt, as WCAG exempts
// inactive controls and incidental text: what an open panel or the ad overlay covers, the help's
// greyed rows (pays the ticket cannot win), and the simulated advertisements (pictures, not texts
// of the game).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/window/not_saved_notice.h"
#include "core/added_places.h"
#include "extras/autoplay.h"
#include "extras/autoplay_panel.h"
#include "extras/install.h"
#include "platform/sdl/software_frame.h"
#include "render/arranging_canvas.h"
#include "render/game_look.h"
#include "screens/help_panel.h"
#include "screens/panel.h"
#include "screens/panels.h"
#include "tests/support/colour_vision.h"
#include "tests/support/game_fixture.h"

namespace {

using platform::Align;
using platform::Color;
using platform::FontSize;
using platform::Placement;
using testing_support::contrastRatio;
using testing_support::luminance;

constexpr double kLargeText = 24;                  // CSS px: WCAG's 18 pt
constexpr double kFontUnits[] = {17, 22, 32, 76};  // the look's four text sizes (game_look.cpp)

// One frame's drawing in layout units, to be drawn again as often as asked.
class RecordedFrame final : public platform::Canvas {
public:
    struct Call {
        enum Kind { Sprite, Text, Place, Columns } kind;
        int picture = 0, frame = 0;
        double x = 0, y = 0, w = 0, h = 0;
        std::string text;
        Color color;
        Align align = Align::Left;
        FontSize size = FontSize::Small;
        Placement placement = Placement::InPlace;
    };
    void sprite(int picture, int frame, double x, double y, double w, double h) override {
        calls.push_back({Call::Sprite, picture, frame, x, y, w, h, {}, {}, {}, {}, {}});
    }
    void text(std::string_view text, double x, double y, Color color, Align align,
              FontSize size) override {
        calls.push_back({Call::Text, 0, 0, x, y, 0, 0, std::string(text), color, align, size, {}});
    }
    void setPlacement(Placement p) override {
        calls.push_back({Call::Place, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}, p});
    }
    void setCardColumns(double x) override {
        calls.push_back({Call::Columns, 0, 0, x, 0, 0, 0, {}, {}, {}, {}, {}});
    }
    std::vector<Call> calls;
};

// Between the arranging canvas and the renderer: passes the pictures, and the texts it is told
// to (none, all, or those of one recorded call), noting where each would be drawn.
class TextSieve final : public platform::sdl::ScaledCanvas {
public:
    struct Shown {
        int call;
        std::string text;
        Color color;
        SDL_FRect box;  // in the arrangement's units
        double cssPixels;
    };
    TextSieve(platform::sdl::SdlCanvas& to) : to_(to) {}
    void sprite(int picture, int frame, double x, double y, double w, double h) override {
        to_.sprite(picture, frame, x, y, w, h);
    }
    void scaledText(std::string_view text, double x, double y, Color color, Align align,
                    FontSize size, float textScale) override {
        if (noting)
            shown.push_back({call, std::string(text), color,
                             to_.textBox(text, x, y, align, size, textScale),
                             kFontUnits[static_cast<int>(size)] * textScale});
        if ((pass == kAll && call != skip) || pass == call)
            to_.scaledText(text, x, y, color, align, size, textScale);
    }
    static constexpr int kNone = -2, kAll = -1;
    int pass = kNone;
    int skip = -1;  // with kAll: the call whose text is left out
    int call = -1;  // the recorded call being drawn
    bool noting = false;
    std::vector<Shown> shown;

private:
    platform::sdl::SdlCanvas& to_;
};

struct Pixels {
    int w = 0, h = 0;
    std::vector<Uint32> argb;
    Uint32 at(int x, int y) const { return argb[static_cast<std::size_t>(y * w + x)]; }
};

double luminanceOf(Uint32 p) {
    return luminance(static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8),
                     static_cast<Uint8>(p));
}
int channelDifference(Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
    return most;
}
double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

std::string hex(Color c) {
    char out[16];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
    return out;
}
std::string hex(Uint32 argb) {
    return hex(Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                     static_cast<Uint8>(argb), 255});
}

struct TextLibrary {
    TextLibrary() {
        if (TTF_WasInit() == 0) TTF_Init();
    }
};

// The game's look drawing recorded frames on a screen of an arrangement, at `scale` pixels
// a unit of it.
class ContrastMeter {
public:
    ContrastMeter(const arrange::Arrangement& arrangement, float scale)
        : scale_(scale),
          frame_(static_cast<int>(std::lround(arrangement.width() * scale)),
                 static_cast<int>(std::lround(arrangement.height() * scale))),
          look_(frame_.renderer()),
          sdl_(frame_.renderer(), look_.pictures(), look_.text(), {0, 1, 2, 3}),
          sieve_(sdl_),
          arranging_(sieve_, &sdl_) {
        look_.arrange(arrangement);
        look_.setScale(scale);
        arranging_.arrange(look_.arrangement());
    }
    void showScreen(arrange::Screen screen) { arranging_.showScreen(screen); }

    struct Finding {
        std::string text;
        Color color;
        Uint32 behind;  // the background's median under the ink
        double contrast;
        double needed;
        double cssPixels;
    };
    // Each text of the frame that shows, with the contrast it is drawn at.
    std::vector<Finding> measure(const RecordedFrame& frame,
                                 bool (*exempt)(const RecordedFrame&, const TextSieve::Shown&)) {
        const Pixels noText = draw(frame, TextSieve::kNone, true);
        std::vector<TextSieve::Shown> texts = sieve_.shown;
        // What an open panel or the ad overlay covers takes no press: inactive.
        int coveredBefore = 0;
        for (std::size_t i = 0; i < frame.calls.size(); ++i)
            if (frame.calls[i].kind == RecordedFrame::Call::Place &&
                (frame.calls[i].placement == Placement::Centred ||
                 frame.calls[i].placement == Placement::Middle)) {
                coveredBefore = static_cast<int>(i);
                break;
            }
        // A text whose box meets another's is judged against all else drawn, the other texts
        // (its shadow, its rim) included; the others' ink is told apart by their boxes in one
        // drawing of all.
        const Pixels all = draw(frame, TextSieve::kAll, false);
        const auto pixelBox = [&](const TextSieve::Shown& t) {
            SDL_Rect b{
                static_cast<int>(t.box.x * scale_) - 2, static_cast<int>(t.box.y * scale_) - 2,
                static_cast<int>(t.box.w * scale_) + 5, static_cast<int>(t.box.h * scale_) + 5};
            SDL_Rect inside{0, 0, all.w, all.h}, out{};
            SDL_IntersectRect(&b, &inside, &out);
            return out;
        };
        std::vector<Finding> out;
        for (const TextSieve::Shown& t : texts) {
            if (t.call < coveredBefore || exempt(frame, t) || t.text.empty()) continue;
            const SDL_Rect box = pixelBox(t);
            const bool alone = std::none_of(texts.begin(), texts.end(), [&](const auto& other) {
                const SDL_Rect o = pixelBox(other);
                return other.call != t.call && !other.text.empty() && SDL_HasIntersection(&box, &o);
            });
            std::optional<Pixels> allBut;
            if (!alone) allBut = draw(frame, TextSieve::kAll, false, t.call);
            const Pixels& with = all;
            const Pixels& background = allBut ? *allBut : noText;
            std::vector<double> behind;
            const int x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
            std::vector<Uint32> bg;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (channelDifference(with.at(x, y), background.at(x, y)) > 24) {
                        behind.push_back(luminanceOf(background.at(x, y)));
                        bg.push_back(background.at(x, y));
                    }
            if (behind.size() < 6) continue;  // covered by what is drawn after it
            const double back = median(behind);
            // The text's colour over the background's median colour where it is see-through.
            std::sort(bg.begin(), bg.end(),
                      [](Uint32 a, Uint32 b) { return luminanceOf(a) < luminanceOf(b); });
            const Uint32 mid = bg[bg.size() / 2];
            const double a = t.color.a / 255.0;
            const auto over = [&](Uint8 ink, int shift) {
                return static_cast<Uint8>(std::lround(ink * a + ((mid >> shift) & 0xFF) * (1 - a)));
            };
            const double ink =
                luminance(over(t.color.r, 16), over(t.color.g, 8), over(t.color.b, 0));
            out.push_back({t.text, t.color, mid, contrastRatio(ink, back),
                           t.cssPixels >= kLargeText ? 3.0 : 4.5, t.cssPixels});
        }
        return out;
    }

private:
    Pixels draw(const RecordedFrame& frame, int pass, bool noting, int skip = -1) {
        SDL_Renderer* r = frame_.renderer();
        SDL_RenderSetScale(r, 1, 1);
        SDL_RenderSetViewport(r, nullptr);
        SDL_SetRenderDrawColor(r, 4, 6, 20, 255);
        SDL_RenderClear(r);
        SDL_RenderSetScale(r, scale_, scale_);
        sieve_.pass = pass;
        sieve_.skip = skip;
        sieve_.noting = noting;
        if (noting) sieve_.shown.clear();
        arranging_.setPlacement(Placement::InPlace);
        for (std::size_t i = 0; i < frame.calls.size(); ++i) {
            const RecordedFrame::Call& c = frame.calls[i];
            sieve_.call = static_cast<int>(i);
            switch (c.kind) {
                case RecordedFrame::Call::Sprite:
                    arranging_.sprite(c.picture, c.frame, c.x, c.y, c.w, c.h);
                    break;
                case RecordedFrame::Call::Text:
                    arranging_.text(c.text, c.x, c.y, c.color, c.align, c.size);
                    break;
                case RecordedFrame::Call::Place:
                    arranging_.setPlacement(c.placement);
                    break;
                case RecordedFrame::Call::Columns:
                    arranging_.setCardColumns(c.x);
                    break;
            }
        }
        SDL_RenderFlush(r);
        SDL_Surface* s = frame_.surface();
        Pixels p;
        p.w = s->w;
        p.h = s->h;
        p.argb.resize(static_cast<std::size_t>(p.w * p.h));
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int y = 0; y < p.h; ++y)
            std::copy_n(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                        y * argb->pitch),
                        p.w, p.argb.data() + static_cast<std::ptrdiff_t>(y * p.w));
        SDL_FreeSurface(argb);
        return p;
    }

    TextLibrary library_;
    float scale_;
    platform::sdl::SoftwareFrame frame_;
    render::GameLook look_;
    platform::sdl::SdlCanvas sdl_;
    TextSieve sieve_;
    render::ArrangingCanvas arranging_;
};

// The screens a phone and the cabinet show: upright, sideways (two pixels a CSS pixel) and the
// cabinet at its own size.
struct Screen {
    const char* name;
    double width, height;
    float scale;
};
constexpr Screen kScreens[] = {
    {"tall", 390, 844, 2}, {"wide", 844, 390, 2}, {"cabinet", 960, 640, 1}};

bool helpOpen = false;
// Texts WCAG does not hold to a contrast: a shadow (the same words drawn again just beside it,
// over it), the label of a disabled control, and the help's greyed rows (the pays of a count
// of hits the ticket does not win).
bool exemptText(const RecordedFrame& frame, const TextSieve::Shown& t) {
    const auto& calls = frame.calls;
    const auto at = static_cast<std::size_t>(t.call);
    const RecordedFrame::Call& c = calls[at];
    for (std::size_t i = at + 1; i < calls.size() && i <= at + 3; ++i)
        if (calls[i].kind == RecordedFrame::Call::Text && calls[i].text == c.text &&
            std::abs(calls[i].x - c.x) <= 3 && std::abs(calls[i].y - c.y) <= 3)
            return true;
    for (std::size_t i = at; i-- > 0;)
        if (calls[i].kind == RecordedFrame::Call::Sprite) {
            if (calls[i].picture == core::pictureId(core::Picture::PanelButton) &&
                calls[i].frame == 2)
                return true;
            break;
        }
    return helpOpen && c.color == screens::kPanelDimInk && c.size == FontSize::Medium;
}

struct ContrastGame : testing_support::GameFixture {
    ContrastGame() {
        s().music = 1;
        extras::install(world, additions);
        openLobby();
    }
    // The table of panels is the program's: the other tests of this program register their own.
    ~ContrastGame() {
        screens::registerPanel(screens::PanelKind::Settings, nullptr,
                               core::Picture::PanelOpenSettings);
        screens::registerPanel(screens::PanelKind::HotCold, nullptr, core::Picture::PanelOpenStats);
        screens::registerPanel(screens::PanelKind::Autoplay, nullptr, core::Picture::AutoButton);
    }
    // The next frame, measured on every screen; the texts below their mark, by screen. The
    // window's notice of a game not saved over it, when given.
    void expectReadable(const std::string& state, app::SaveNotice notice = app::SaveNotice::None) {
        RecordedFrame frame;
        world.scene.runFrame(&frame);
        app::drawNotSavedNotice(frame, notice, world.scene.screenName() == screens::kGameScreen);
        helpOpen = world.scene.exists<screens::HelpPanel>();
        const arrange::Screen shown = world.scene.screenName() == screens::kGameScreen
                                          ? arrange::Screen::Game
                                          : arrange::Screen::Lobby;
        for (const Screen& screen : kScreens) {
            // One look for each screen, for the whole program: its pictures are painted once.
            static std::map<const Screen*, std::unique_ptr<ContrastMeter>> meters;
            auto& kept = meters[&screen];
            if (!kept)
                kept = std::make_unique<ContrastMeter>(
                    arrange::Arrangement::forArea(screen.width, screen.height), screen.scale);
            ContrastMeter& meter = *kept;
            meter.showScreen(shown);
            int measured = 0;
            for (const auto& f : meter.measure(frame, exemptText)) {
                ++measured;
                EXPECT_GE(f.contrast, f.needed)
                    << state << ", " << screen.name << ": \"" << f.text << "\" (" << f.cssPixels
                    << " CSS px, " << hex(f.color) << " on " << hex(f.behind) << ") at "
                    << f.contrast << ":1";
            }
            EXPECT_GT(measured, 0) << state << ", " << screen.name << ": no text measured";
        }
    }
    core::Additions additions;
};

TEST(TextContrast, TheLobby) {
    ContrastGame t;
    t.expectReadable("lobby");
}

TEST(TextContrast, TheGameBeforeDuringAndAfterADrawWithWins) {
    ContrastGame t;
    t.enterGameScreen();
    t.expectReadable("game, no bet");
    t.placeBet(10);
    t.mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    t.expectReadable("game, ticket ready");
    t.script(t.balls({1, 4, 6, 8, 9}, 42));
    t.pressStart();
    ASSERT_TRUE(t.harness.runUntil([&] { return t.countSpots(core::SpotHit) >= 3; }, 5000));
    t.expectReadable("game, during the draw");
    t.runUntilFinished();
    t.expectReadable("game, after a win");
}

// A big and a huge win: the plate with its amount and the sign writing it, 40 frames on.
TEST(TextContrast, TheWinsByTheirSize) {
    for (const std::vector<int>& hits :
         {std::vector<int>{1, 2, 3, 4, 5, 6, 7}, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}}) {
        ContrastGame t;
        t.readyATenSpotGame();
        t.playGame(t.balls(hits, 80));
        ASSERT_GT(t.s().paid, 0);
        t.harness.runFrames(39);
        t.expectReadable(std::to_string(hits.size()) + " hits of 10");
    }
}

TEST(TextContrast, TheBonusCurtains) {
    ContrastGame t;
    t.readyATenSpotGame();
    t.script(t.balls({1, 2, 3, 4, 5}, 6));
    t.pressStart();
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().bonusauto == 1; }, 20000));
    t.expectReadable("free plays begin");
    t.script(t.balls({1, 2, 3, 4, 5}, 80));
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().bigbonus == 1; }, 20000));
    t.expectReadable("win curtain with the bonus total");
}

TEST(TextContrast, EachPanel) {
    struct Case {
        const char* name;
        screens::PanelKind kind;
    };
    for (const Case& c :
         {Case{"help", screens::PanelKind::Help}, Case{"recall", screens::PanelKind::Recall},
          Case{"statistics", screens::PanelKind::Stats},
          Case{"hot and cold", screens::PanelKind::HotCold},
          Case{"settings", screens::PanelKind::Settings},
          Case{"autoplay", screens::PanelKind::Autoplay}}) {
        ContrastGame t;
        t.readyATenSpotGame();
        t.playGame(t.balls({1, 4, 6, 8, 9}, 42));
        ASSERT_TRUE(screens::togglePanel(t.world, c.kind)) << c.name;
        t.harness.runFrame();
        t.expectReadable(c.name);
    }
}

TEST(TextContrast, AutoplayCountingTheGamesLeft) {
    ContrastGame t;
    t.readyATenSpotGame();
    ASSERT_TRUE(screens::togglePanel(t.world, screens::PanelKind::Autoplay));
    auto* panel = dynamic_cast<extras::AutoplayPanel*>(screens::openPanel(t.world));
    ASSERT_NE(panel, nullptr);
    t.script(t.balls({1, 4, 6, 8, 9}, 42));
    t.tap(panel->startBox());
    t.harness.runFrames(30);
    ASSERT_EQ(screens::openPanel(t.world), nullptr);
    ASSERT_TRUE(extras::autoplayOf(t.world) && extras::autoplayOf(t.world)->running());
    t.expectReadable("autoplay running");
}

TEST(TextContrast, TheWindowsNoticeOfAGameNotSaved) {
    ContrastGame t;
    t.expectReadable("lobby, not saved", app::SaveNotice::CannotWrite);
    t.readyATenSpotGame();
    t.expectReadable("game, not saved", app::SaveNotice::OpenElsewhere);
}

TEST(TextContrast, TheReminder) {
    ContrastGame t;
    t.enterGameScreen();
    t.world.scene.queue({platform::InputEvent::Kind::Reminder, 0, 0, t.harness.frame() + 1});
    t.harness.runFrame();
    ASSERT_NE(screens::openPanel(t.world), nullptr);
    t.expectReadable("reminder");
}

TEST(TextContrast, TheAdOverlaysSummary) {
    ContrastGame t;
    t.readyATenSpotGame();
    ASSERT_TRUE(t.loseGamesUntilTheAdOverlay());
    t.expectReadable("ad overlay");
}

}  // namespace
