#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/lib/arranged_input.h"
#include "app/lib/game_app.h"
#include "app/lib/journal.h"
#include "app/lib/screen_fit.h"
#include "app/lib/thinned_sound.h"
#include "arrange/arrangement.h"
#include "platform/sdl/fixed_step.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/window.h"
#include "render/game_look.h"

namespace app {

// The window's frame loop. The logic runs at a fixed 60 frames per second whatever the
// display does; a frame is drawn and presented only when it can look different from the last
// one presented (something moves, animates or is held, a timer fires, input arrives, the
// window was exposed or resized), so a game waiting for the player costs next to nothing.
// One call of iterate() is one pass of the loop, so a browser can drive it frame by frame.
class WindowLoop {
public:
    struct Setup {
        platform::sdl::Window& window;
        platform::sdl::SdlDevice& device;
        GameApp& game;
        render::GameLook& look;
        std::optional<std::uint64_t> lastFrame;  // --frames: end once this frame is shown
        JournalWriter* journal = nullptr;        // --record
        std::uint64_t replayUntil = 0;           // --replay: live input waits until then
        std::function<void()> afterFirstFrame;   // work that need not delay the first frame
        std::function<void()> eachPass;          // at the start of every pass
        ThinnedSound* thinnedSound = nullptr;    // the game's sound, thinned at turbo
        bool titleFollowsGame = true;  // the window's title names the screen and the last game
        // Before each frame is run or skipped (a replay's next events); false ends the run.
        std::function<bool()> beforeFrame = nullptr;
        // Seconds of the wall clock without a touch or key before the idle motion rests; a
        // minute when not given.
        std::optional<double> restAfterSeconds = std::nullopt;
    };
    explicit WindowLoop(Setup setup);

    // One pass: events, the logic frames owed by the clock, and drawing. False once the game
    // is over (quit, window closed, or --frames reached).
    bool iterate();
    // Runs passes until the game is over, sleeping on the event queue between them.
    void run();

    // Input from outside the window (the page's mirror), as the window's own would come: a
    // press at a layout point, sent as a touch's press is and let go at the next frame run; a
    // key as the keyboard's (Enter with the key focus on a control presses that control, as
    // from the keyboard); Back.
    void pressAt(double layoutX, double layoutY);
    void key(platform::Key key);
    void back();

    std::uint64_t presented() const { return presented_; }
    // The arrangement shown and where it stands in the window, in window points (for the dump).
    ScreenFit screenFit() const;

private:
    void handle(const SDL_Event& event);
    // An event of the pointer, in the arrangement's units: the scene's events for it.
    void deliver(const platform::InputEvent& event);
    void send(platform::InputEvent event);
    // The release of a press made by pressAt, once the frame of the press has run.
    void releaseDue();
    // What comes before each frame: releaseDue and the Setup's beforeFrame; false ends the run.
    bool readyFrame();
    void showTitle();
    // Follows the safe area's size and place on the output (a resize, a turn, a new safe area):
    // the arrangement is chosen by its size, the pointer maps through its fit, and a change
    // draws the screen again.
    void refit();
    // True when the coming frame changes nothing on screen.
    bool unchangedNext() const;
    // At turbo, the frames a shown frame runs before the one it shows; false when the run
    // reached its last frame.
    bool runHiddenFrames();
    void present(bool target);
    void noteAds();
    // Milliseconds until a pass can have something to do.
    int waitMillis() const;
    // By the wall clock: the idle motion rests from the current frame once a minute has gone
    // by without a touch or key (see fx/rest.h).
    void restIfUntouched(Uint64 now);

    Setup s_;
    platform::sdl::FixedStep step_;
    platform::sdl::PointerInput pointer_;
    Uint64 lastTick_ = 0;
    Uint64 lastTouch_ = 0;   // of the performance counter: the last touch or key sent
    bool dirty_ = true;      // the screen shows less than the current frame
    bool mustShow_ = false;  // the window needs a frame presented, changed or not
    bool quit_ = false;
    bool done_ = false;
    std::uint64_t presented_ = 0;
    float scale_ = 0;
    platform::sdl::LayoutFit fit_;
    SDL_FPoint safe_{0, 0};  // the safe area's size the arrangement was chosen by
    arrange::Arrangement arrangement_ = arrange::Arrangement::cabinet();
    ArrangedInput arranged_;
    std::optional<std::uint64_t> releaseAfter_;  // the frame of a pressAt not yet let go
    std::string title_;
    struct AdState {
        bool banner = false;
        int x = 0, y = 0;
        bool interstitial = false;
        friend bool operator==(const AdState&, const AdState&) = default;
    } ads_;
};

}  // namespace app
