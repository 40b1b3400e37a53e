#pragma once
#include "extras/autoplay.h"
#include "extras/hot_cold_keeper.h"
#include "extras/session.h"
#include "extras/settings.h"
#include "extras/settings_file.h"

// What the additions to the game keep beside the record (core::World::additions). The rules
// never read it; a replay rebuilds it from the journal and the data folder's own files.

namespace core {

struct Additions {
    extras::Settings settings;
    extras::HotCold hotCold;
    extras::SettingsFile settingsFile;
    extras::Session session;
    extras::AutoplayChoice autoplay;
};

}  // namespace core
