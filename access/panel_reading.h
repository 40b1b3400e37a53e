#pragma once
#include "access/screen_description.h"
#include "screens/panel.h"

// An open panel told from what it draws: its card is drawn into a canvas that keeps the texts
// and the plates of its controls (every panel's controls are PanelButton plates with their
// label on them), and these are grouped into the title, sections of lines or tables, and the
// card's controls. One reading for every panel, so a new panel is described as it is drawn.

namespace accessibility {

// The title, sections and controls of `panel` (its id and opener are the caller's).
PanelView readPanel(screens::Panel& panel);

}  // namespace accessibility
