#pragma once
#include <cstdint>
#include <string>

#include "access/announcer.h"
#include "app/lib/screen_fit.h"
#include "core/world.h"

// The screen as the page's hidden mirror of it reads it (Module['mirror']()): the description
// of access/ as JSON, every box in CSS pixels on the page by the same mapping as the dump's
// screenBox, with a version that changes whenever anything else in it does.

namespace app {

// The mirror's object without its version: "screen", "title", "focus", "controls", "board",
// "hud", "panel".
std::string mirrorContent(const core::World& world, const ScreenFit& screen);
// One announcement as the page takes it: {"seq", "frame", "kind", "text", "ball"?}.
std::string announcementJson(const accessibility::Announcement& announcement);

class Mirror {
public:
    // Reads the screen again; true when anything changed (the version then moves on).
    bool refresh(const core::World& world, const ScreenFit& screen);
    std::uint64_t version() const { return version_; }
    // The whole object, version first; "null" before the first refresh.
    std::string json() const;

private:
    std::string content_;
    std::uint64_t version_ = 0;
};

}  // namespace app
