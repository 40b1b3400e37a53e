/*
 * Decides when a reminder is due and shows it, in two steps joined by reminderQueued. reminderDue
 * sets the flag so one request is made at a time; remind clears it even when it cannot show the
 * panel. Only a shown reminder restarts the interval there.
 */
#include "extras/reminder.h"

#include "extras/additions.h"
#include "extras/reminder_panel.h"
#include "screens/panels.h"

namespace extras {

bool reminderDue(core::World& world) {
    Session& session = world.additions->session;
    const int minutes = world.additions->settings.reminderMinutes;
    if (minutes <= 0 || session.reminderQueued) return false;
    if (!screens::panelsAllowed(world) || screens::openPanel(world)) return false;
    if (sessionSeconds(world) - session.remindedAt < minutes * 60.0) return false;
    session.reminderQueued = true;
    return true;
}

void remind(core::World& world) {
    Session& session = world.additions->session;
    session.reminderQueued = false;
    if (!screens::panelsAllowed(world)) return;  // a game began in between: due again after it
    session.remindedAt = sessionSeconds(world);
    screens::closePanel(world);
    world.scene.create<ReminderPanel>(0, 0, world);
}

// Without this, choosing 15 minutes after an hour's play could bring a reminder at once.
void reminderSettingChanged(core::World& world) {
    world.additions->session.remindedAt = sessionSeconds(world);
}

}  // namespace extras
