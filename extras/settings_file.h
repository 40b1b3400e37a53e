#pragma once
#include <string>

#include "core/world.h"
#include "extras/settings.h"
#include "platform/text_files.h"

// The settings' own file in the data folder, beside the save file and under its rules: read
// at start, written whole at each change; a damaged one is set aside and the defaults used.

namespace extras {

inline constexpr const char* kSettingsFile = "settings.ini";

// Where the settings are kept: none, they live for the run only.
struct SettingsFile {
    platform::TextFiles* files = nullptr;
    bool writable = true;  // false when a damaged file could not be set aside
};

std::string formatSettings(const Settings& settings);
// The settings in `text`, keys it lacks at their defaults; false with `problem` set when a
// line is not one of them or a value is out of its range.
bool parseSettings(const std::string& text, Settings& settings, std::string& problem);

// Reads the file into world.additions->settings (the defaults, with reduced motion as the
// device asks, when there is none or it is damaged) and applies them. Returns one line for a
// damaged file, else empty.
std::string loadSettings(core::World& world, bool deviceWantsLessMotion);
// The settings were changed: kept in their file and applied (the world's reduced motion).
void settingsChanged(core::World& world);

}  // namespace extras
