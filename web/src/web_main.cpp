// The game in a browser page: the desktop window's loop driven by the page's animation frames,
// the save folder kept in the browser's storage, and the page's own screen once the game ends.
// What happens is printed on the console, where the browser tests read it.
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "access/focus.h"
#include "access/screen_description.h"
#include "app/lib/game_app.h"
#include "app/lib/game_app_options.h"
#include "app/lib/journal.h"
#include "app/lib/mirror_json.h"
#include "app/lib/start_files.h"
#include "app/lib/state_dump.h"
#include "app/window/window_loop.h"
#include "art/cabinet_colours.h"
#include "art/game_sounds.h"
#include "core/layout.h"
#include "core/save_file.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/window.h"
#include "render/game_look.h"
#include "screens/panels.h"
#include "web/src/buzzing_sound.h"
#include "web/src/page.h"
#include "web/src/safe_area.h"

namespace {

constexpr const char* kDataFolder = "/data";
constexpr int kLayoutWidth = static_cast<int>(core::layout::kWidth);
constexpr int kLayoutHeight = static_cast<int>(core::layout::kHeight);

// Made once the saved folder is loaded: the application start reads the save file. The
// journal of the visit goes whole (with the folder's files as the start read them) to
// `visit`, and its seed and event lines to the console. No stream is used: one would bring the
// C++ library's locales into the program (30 KB with gzip).
struct Game {
    Game(platform::sdl::Window& window, platform::sdl::SdlSound& sound, std::string& visit)
        : window(window),
          buzzing(sound),
          thinned(buzzing),
          device(window.window(), kLayoutWidth),
          app(options(), thinned, device),
          look(window.renderer()),
          atStart(app::readFolderAtStart(kDataFolder)),
          journal([&visit](std::string_view text) { visit += text; }, started(app), atStart.files,
                  toConsole),
          loop({
              .window = window,
              .device = device,
              .game = app,
              .look = look,
              .lastFrame = std::nullopt,
              .journal = &journal,
              .afterFirstFrame =
                  [&sound] {
                      std::puts("first frame");
                      art::loadGameSounds(sound);
                      web::running();
                  },
              // The layout keeps clear of a notch: the insets follow each turn of the phone.
              .eachPass = [&window] { window.setSafeArea(web::safeArea()); },
              .thinnedSound = &thinned,
              .restAfterSeconds = web::restSecondsFromAddress(),
          }) {
        buzzing.buzzAllowed = [this] { return app.world().additions->settings.vibration; };
    }

    // The application start picks the seed the journal begins with.
    static std::optional<std::uint64_t> started(app::GameApp& game) {
        game.start();
        std::puts(("loaded" + stored(game.store())).c_str());
        std::puts(
            ("recall of " + std::to_string(game.world().history.games.size()) + " games").c_str());
        return game.world().seedUsed;
    }

    static void toConsole(std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }

    // What the save file holds, key by key, as the lines of each save show it.
    static std::string stored(const platform::IniFileStore& store) {
        std::string line;
        for (const auto& key : core::saveKeys())
            line += " " + std::string(key.key) + "=" +
                    store.storedText(key.section, key.key).value_or("-");
        return line;
    }

    // Says which screen shows and when a game and its bonus begin and end, for whoever
    // watches the console.
    void reportProgress() {
        const std::string& shown = app.world().scene.screenName();
        if (shown != screen) std::puts(("screen " + shown).c_str());
        screen = shown;
        const core::GameState& s = app.world().s;
        // Leaving the game screen mid-draw keeps `ispicking` as it was until the next START,
        // so a game only counts as playing while its screen shows.
        const bool nowPlaying = s.ispicking != 0 && shown == screens::kGameScreen;
        const bool nowBonus = s.bonusauto != 0;
        if (nowBonus != bonus) std::puts(nowBonus ? "bonus" : "bonus over");
        if (nowPlaying != playing) std::puts(nowPlaying ? "playing" : "game over");
        // The screen stays on from START to the end of the free plays.
        if ((nowPlaying || nowBonus) != (playing || bonus))
            web::keepScreenOn(nowPlaying || nowBonus);
        if (playing && !nowPlaying && !nowBonus && !played) {
            played = true;
            web::firstGameOver();
        }
        playing = nowPlaying;
        bonus = nowBonus;
        const screens::Panel* open = screens::openPanel(app.world());
        const int nowPanel = open ? open->number() : 0;
        if (nowPanel != panel)
            std::puts(nowPanel ? ("panel " + std::to_string(nowPanel)).c_str() : "panel closed");
        panel = nowPanel;
    }

    // The state as the headless dump gives it for this screen: the arrangement shown and each
    // object's box on the page (the canvas covers the page from its top-left).
    std::string onScreen() {
        const app::ScreenFit fit = loop.screenFit();
        int w = 0, h = 0;
        SDL_GetWindowSize(window.window(), &w, &h);
        const platform::sdl::Insets safe = web::safeArea();
        return app::dumpState(app.world(), fit,
                              {static_cast<double>(w), static_cast<double>(h), safe.left, safe.top,
                               safe.right, safe.bottom});
    }

    // After each pass: whether the page's mirror is due to be read again. Reading it costs
    // about a tenth of a millisecond natively (the 80 spots' text), so while frames run it is
    // read at most every kMirrorPasses passes, and once more when they stop: a screen reader
    // needs no more than that, and a frame skipped at rest changes nothing it reads.
    void mirrorPass() {
        const app::ScreenFit fit = loop.screenFit();
        const bool sameFit = fit.arrangement == mirrorFit.arrangement &&
                             fit.left == mirrorFit.left && fit.top == mirrorFit.top &&
                             fit.scale == mirrorFit.scale;
        const std::uint64_t ran = app.assistance().framesRun();
        const bool settled = ran == framesAtLastPass;  // this pass ran no frame
        framesAtLastPass = ran;
        ++passesSinceMirror;
        if (!sameFit || (ran != mirrorFrame && (settled || passesSinceMirror >= kMirrorPasses)))
            mirrorDue = true;
    }

    // Reads the screen for the mirror when it is due, or the page pressed, focused or keyed.
    void refreshMirror() {
        if (mirror.version() != 0 && !mirrorAsked && !mirrorDue) return;
        const app::ScreenFit fit = loop.screenFit();
        mirror.refresh(app.world(), fit);
        mirrorFit = fit;
        mirrorFrame = app.assistance().framesRun();
        mirrorAsked = mirrorDue = false;
        passesSinceMirror = 0;
    }

    bool mirrorPress(const std::string& id) {
        core::World& world = app.world();
        const auto control = accessibility::findControl(accessibility::describe(world), id);
        if (!control || !control->enabled) return false;
        loop.pressAt(control->place.box.centreX(), control->place.box.centreY());
        mirrorAsked = true;
        return true;
    }

    bool mirrorKey(const std::string& name) {
        mirrorAsked = true;
        if (name == "back") {
            loop.back();
            return true;
        }
        const auto key = platform::keyNamed(name);
        if (!key) return false;
        loop.key(*key);
        return true;
    }

    bool mirrorFocus(const std::string& id) {
        mirrorAsked = true;
        return accessibility::setFocus(app.world(), id);
    }

    std::string announcements() {
        std::string list = "[";
        bool first = true;
        for (const auto& a : app.assistance().announcer().take()) {
            list += (first ? "" : ",") + app::announcementJson(a);
            first = false;
        }
        return list + "]";
    }

    static app::GameAppOptions options() {
        app::GameAppOptions o;
        o.dataFolder = kDataFolder;
        o.seed = web::seedFromAddress();
        // Each completed save goes on to the browser's storage, and says what it holds.
        o.traceSave = [](const std::string& line) {
            if (line.rfind("saved", 0) != 0) return;
            std::puts(line.c_str());
            web::storeSavedFolder();
        };
        // So is each new state of the game recall.
        o.fileWritten = [](const std::string&) { web::storeSavedFolder(); };
        o.wallClock = app::steadySeconds;
        o.idleRest = true;  // a phone at rest draws only the rules' own motion
        o.deviceWantsLessMotion = web::prefersReducedMotion();
        return o;
    }

    platform::sdl::Window& window;
    web::BuzzingSound buzzing;
    app::ThinnedSound thinned;  // at turbo, the buzz is thinned with the sound
    platform::sdl::SdlDevice device;
    app::GameApp app;
    render::GameLook look;
    app::FolderAtStart atStart;  // holds the folder's lock from before the start read it
    app::JournalWriter journal;
    app::WindowLoop loop;
    std::string screen;
    bool playing = false;
    bool bonus = false;
    bool played = false;  // a game has ended since the page loaded
    int panel = 0;        // the kind of the open panel, 0 for none
    app::Mirror mirror;
    static constexpr int kMirrorPasses = 6;  // a tenth of a second at 60 passes a second
    app::ScreenFit mirrorFit;
    std::uint64_t mirrorFrame = 0;       // frames run when the mirror was read last
    std::uint64_t framesAtLastPass = 0;  // frames run at the end of the last pass
    int passesSinceMirror = 0;
    bool mirrorDue = false;
    bool mirrorAsked = false;  // the page pressed, focused or keyed since the last refresh
};

struct Page {
    platform::sdl::SdlSession session{SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO};
    std::optional<platform::sdl::Window> window;
    std::optional<platform::sdl::SdlSound> sound;
    std::string journal;  // of this visit, kept after the game ends
    std::unique_ptr<Game> game;
    bool covered = false;  // by one of the page's own screens, at the last pass
};

// Tells the game's loop that the page has covered it or shown it again, as the browser does
// when the page is hidden or shown: under a cover it runs no frame, a finger held down is let
// go, and the time covered is not owed to the logic afterwards. What was pressed or typed on
// the cover is not the game's.
void noteCover(Page& page, bool covered) {
    if (covered == page.covered) return;
    page.covered = covered;
    if (!covered) SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(page.window->window());
    e.window.event = covered ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
    SDL_PushEvent(&e);
}

// Until the game's first frame the canvas shows the backdrop's night blue, as the page around it
// does: a new WebGL canvas is black, and so is one SDL has just resized.
void showNight(SDL_Renderer* renderer) {
    const auto channel = [](float c) { return static_cast<Uint8>(std::lround(c * 255)); };
    constexpr art::Rgba night = art::cabinet::kNight;
    SDL_SetRenderDrawColor(renderer, channel(night.r), channel(night.g), channel(night.b), 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void frame(void* context) {
    Page& page = *static_cast<Page*>(context);
    if (web::stopped()) {
        // Another tab owns the save now: nothing more is played, shown or saved here.
        emscripten_cancel_main_loop();
        Mix_HaltChannel(-1);
        std::puts("stopped");
        return;
    }
    if (!page.game) {
        if (!web::savedFolderLoaded()) {
            SDL_PumpEvents();  // nothing to play yet: presses before the start are dropped
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            showNight(page.window->renderer());
            return;
        }
        page.game = std::make_unique<Game>(*page.window, *page.sound, page.journal);
    }
    noteCover(page, web::covered());
    if (page.covered) return;
    const bool going = page.game->loop.iterate();
    page.game->reportProgress();
    page.game->mirrorPass();
    if (going) return;
    emscripten_cancel_main_loop();
    std::puts("ended");
    page.game.reset();
    web::showEnded();
}

}  // namespace

int main() {
    // The game's keys are those typed on the canvas: on the page's mirror of the game
    // (web/app/page/mirror.js) keys are that element's, and Tab leaves the canvas for it.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    static Page page;
    if (!page.session.has(SDL_INIT_VIDEO) || !page.session.textReady()) {
        std::printf("no display: %s\n", SDL_GetError());
        return 1;
    }
    try {
        page.window.emplace(
            platform::sdl::WindowOptions{"Keno", kLayoutWidth, kLayoutHeight, false, true});
    } catch (const std::runtime_error& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(page.window->renderer(), &info);
    std::printf("renderer %s\n", info.name);
    showNight(page.window->renderer());
    // Browsers start sound only after a touch or a key; SDL resumes it then.
    page.sound.emplace();
    std::puts(page.session.has(SDL_INIT_AUDIO) ? "audio ok" : "audio off");
    web::offerJournal([] { return page.journal; });
    web::offerFrame([] { return page.game ? page.game->app.world().scene.frame() : 0; });
    web::offerArrangement([] { return page.game ? page.game->onScreen() : std::string("null"); });
    web::offerMirror({
        .mirror =
            [] {
                if (!page.game) return std::string("null");
                page.game->refreshMirror();
                return page.game->mirror.json();
            },
        .version =
            [] {
                if (!page.game) return 0.0;
                page.game->refreshMirror();
                return static_cast<double>(page.game->mirror.version());
            },
        .press = [](const std::string& id) { return page.game && page.game->mirrorPress(id); },
        .focus = [](const std::string& id) { return page.game && page.game->mirrorFocus(id); },
        .key = [](const std::string& name) { return page.game && page.game->mirrorKey(name); },
        .announcements = [] { return page.game ? page.game->announcements() : std::string("[]"); },
    });
    web::mountSavedFolder(kDataFolder);
    emscripten_set_main_loop_arg(frame, &page, 0, false);
    return 0;
}
