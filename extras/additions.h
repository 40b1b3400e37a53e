#pragma once
#include "extras/autoplay.h"
#include "extras/settings.h"

// What the additions to the game keep beside the record (core::World::additions). The rules
// never read it; a replay rebuilds it from the journal and the data folder's own files.

namespace core {

struct Additions {
    extras::Settings settings;
    extras::AutoplayChoice autoplay;
};

}  // namespace core
