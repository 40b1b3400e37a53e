#pragma once
#include "controls/control.h"
#include "core/world.h"
#include "platform/object.h"
#include "screens/hud.h"

// The game screen, ClassicRoom: its controller and the ways back to the lobby.

namespace screens {

// HUD text is drawn over the buttons and markers, under the curtains.
inline constexpr int kHudDepth = 30;

// Resets the visit on entry, blinks the paytable highlight, places the banner, ends a
// touch for the board on every release, takes the Back key and draws all the screen's text.
class ControllerGame final : public platform::Object {
public:
    explicit ControllerGame(core::World& world) : world_(world) {}
    const char* name() const override { return "ControllerGame"; }
    void onCreate() override;
    void onStep() override;
    void onReleased() override;
    void onTimer(int step) override;
    void onDraw(platform::Canvas& canvas) override;

private:
    core::World& world_;
    GameScreenTexts texts_;
};

class HomeButton final : public controls::Control {
public:
    explicit HomeButton(core::World& world) : Control(world) {}
    const char* name() const override { return "HomeButton"; }
    void onCreate() override;
    void onPressed() override;
};

// Back to the lobby, whatever is running: the game, bonus or overlay ends with the screen.
void leaveGameScreen(core::World& world);

// Everything ClassicRoom holds, controller first.
void buildGameScreen(core::World& world);

}  // namespace screens
