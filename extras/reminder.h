#pragma once
#include "core/world.h"

// The reminder of the time played and the session's net, every 15, 30 or 60 minutes as the
// settings say, shown between games. The live program decides when from its clock and puts a
// Reminder event in the input (so in the journal); the event shows it. A replay only shows
// what its journal says.

namespace extras {

// Whether the reminder is due now and may be shown (no game under way, no panel open, none
// already asked for): the live program then queues a Reminder event. Marks it asked for.
bool reminderDue(core::World& world);
// The Reminder event: opens the reminder when panels may open now.
void remind(core::World& world);
// The reminder's setting changed: the next one is counted from now.
void reminderSettingChanged(core::World& world);

}  // namespace extras
