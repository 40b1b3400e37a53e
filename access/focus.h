#pragma once
#include <optional>
#include <string>

#include "access/screen_description.h"
#include "fx/effect.h"
#include "platform/input.h"

// The game's own key focus over every control of the screen: Tab and Shift+Tab go from one
// enabled control to the next in the order the arrangement shows them (the board one stop,
// whose spot the arrows then move as before; an open panel's own controls while it is open),
// and Enter presses the focused control at the middle of its box, as a tap there would. The
// page's focus can set it too (setFocus). It is cosmetic: a ring drawn round the control, out
// of the record, taking no press.

namespace accessibility {

// The ring round the focused control (the board's own ring, screens::FxKeyFocus, shows the
// spot when the board has the focus). Made with the first Tab or setFocus; ends with the
// screen.
class FxAccessFocus final : public fx::Effect {
public:
    explicit FxAccessFocus(core::World& world) : Effect(world) {}
    const char* name() const override { return "FxAccessFocus"; }
    void onCreate() override;
    // A panel's control that closed with its panel gives the focus back to what opened it.
    void onStep() override;
    void onDraw(platform::Canvas& canvas) override;
    std::uint64_t nextChange(std::uint64_t frame) const override;

    // The control's id, kBoard for the board, empty for none.
    const std::string& id() const { return id_; }
    // `returnTo`: where the focus goes when a panel it is on closes.
    void focus(std::string id, std::string returnTo = "") {
        id_ = std::move(id);
        if (!returnTo.empty()) returnTo_ = std::move(returnTo);
    }
    static constexpr const char* kBoard = "board";

private:
    std::string id_;
    std::string returnTo_;
    std::string drawn_ = "-";  // what the last drawing showed, so a change is drawn at once
};

// "spot-17" while the board has it, a control's id, or none.
std::optional<std::string> focusedId(const core::World& world);
// Sets the focus on a control of the screen, a spot ("spot-17") or nothing (an empty id);
// false (nothing changes) for an id the screen has not.
bool setFocus(core::World& world, const std::string& id);
// The focused control (not a spot) as the screen has it now, if any.
std::optional<Control> focusedControl(const core::World& world);
// A key as the focus takes it, before the screens: Tab and Shift+Tab move it, Enter presses
// the focused control (not the board, whose spot the screens' Enter presses), an arrow on the
// game screen gives the board the focus. True when the key was taken.
bool focusKey(core::World& world, const arrange::Arrangement& arrangement, platform::Key key);

// The stops Tab visits now, in order: a control's id or "board".
struct FocusStop {
    std::string id;
    bool enabled = true;
};
std::vector<FocusStop> focusStops(const core::World& world,
                                  const arrange::Arrangement& arrangement);

}  // namespace accessibility
