#pragma once
#include "controls/control.h"
#include "core/world.h"
#include "platform/object.h"

// The lobby, GameStart: balance, statistics ticker, denominations, sound, play and exit.

namespace screens {

// Runs the application start the first time the lobby is built, advances the ticker, takes
// the Back key (the application goes to the background) and draws the lobby's text.
class Controller final : public platform::Object {
public:
    explicit Controller(core::World& world) : world_(world) {}
    const char* name() const override { return "Controller"; }
    void onCreate() override;
    void onStep() override;
    void onTimer(int step) override;
    void onDraw(platform::Canvas& canvas) override;

private:
    core::World& world_;
};

// De25 to De2500: selects its denomination, in cents.
class DenomButton final : public controls::Control {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    DenomButton(core::World& world, int index);  // 0 to 6, in the order of the table
    const char* name() const override { return name_; }
    int number() const override { return cents_; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;

private:
    int index_;
    int cents_;
    const char* name_;
};

// The sound setting; its own click sounds only when sound is being turned on.
class Music final : public controls::Control {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    explicit Music(core::World& world) : Control(world) {}
    const char* name() const override { return "Music"; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;
};

class Play final : public controls::Control {
public:
    explicit Play(core::World& world) : Control(world) {}
    const char* name() const override { return "Play"; }
    void onCreate() override;
    void onPressed() override;
};

class ExitApp final : public controls::Control {
public:
    explicit ExitApp(core::World& world) : Control(world) {}
    const char* name() const override { return "ExitApp"; }
    void onCreate() override;
    void onPressed() override;
};

void buildLobby(core::World& world);

}  // namespace screens
