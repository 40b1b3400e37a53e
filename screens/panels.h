#pragma once
#include <optional>

#include "controls/control.h"
#include "core/world.h"
#include "screens/panel.h"

// Where the panels open and close: a row of buttons in the lobby's bottom bar and in the free
// strip at the top right of the game screen, shown on the game screen only while no game is
// in progress. One panel is open at a time.

namespace screens {

inline constexpr const char* kLobbyScreen = "GameStart";
inline constexpr const char* kGameScreen = "ClassicRoom";

// The lobby, or the game screen while no game is in progress (no draw, free play, curtain or
// ad overlay under way).
bool panelsAllowed(const core::World& world);
// The open panel, or null.
Panel* openPanel(const core::World& world);
// Opens `kind` (closing another one open), or closes it when it is the one open; false when
// panels are not allowed here and now, or `kind` has no panel.
bool togglePanel(core::World& world, PanelKind kind);
void closePanel(core::World& world);
// An ad overlay or a panel covers the screen: the banner is dimmed with what is under it.
bool screenCovered(const core::World& world);
// Hands a key to the open panel; false when none is open or it did not take the key.
bool panelKey(core::World& world, PanelKey key);
// Whether `kind` has a panel to open (its button is shown).
bool panelAvailable(PanelKind kind);

// The panels of the additions, which this layer does not know: each kind's maker and the
// picture of its opening button, registered by the additions' install (the same for every
// world, so registering again changes nothing).
using PanelMaker = Panel* (*)(core::World&);
void registerPanel(PanelKind kind, PanelMaker make, core::Picture openPicture);

// The opening button of a kind, placed by addPanelButtons.
class PanelOpenButton final : public controls::Control {
public:
    static constexpr bool kStepChoosesLookOnly = true;
    PanelOpenButton(core::World& world, PanelKind kind, const core::layout::Rect& box);
    const char* name() const override { return "FxPanelOpenButton"; }
    bool outsideTheRules() const override { return true; }
    int number() const override { return static_cast<int>(kind_); }
    PanelKind kind() const { return kind_; }
    void onCreate() override;
    void onStep() override;
    void onPressed() override;
    // Hidden while a panel of another kind is open: for a button whose place an open card
    // covers (the additions' settings on the game screen, in the cabinet).
    void hideUnderOtherPanels() { hideUnderOthers_ = true; }

private:
    PanelKind kind_;
    core::layout::Rect box_;
    bool hideUnderOthers_ = false;
};

// Where the opening button of `kind` stands in the lobby or on the game screen.
core::layout::Rect panelOpenButtonBox(bool lobby, PanelKind kind);
// The opening buttons of every available panel on the screen being built.
void addPanelButtons(core::World& world, bool lobby);
// The kind of the shown opening button at (x, y), if any.
std::optional<PanelKind> panelOpenButtonAt(const core::World& world, double x, double y);

}  // namespace screens
