/*
 * Reads and writes the additions' settings as key=value lines and keeps the world's copy of the
 * motion setting in step. loadSettings sets the defaults, then lets parseSettings replace them
 * from the file; settingsChanged writes all of them back through formatSettings. The writable flag
 * joins the two: it is cleared when a damaged file could not be moved away. A key added to
 * formatSettings needs its match in readValue, or the file written would be refused at the next
 * start.
 */
#include "extras/settings_file.h"

#include <charconv>
#include <cmath>

#include "extras/additions.h"
#include "platform/printable.h"
#include "platform/text_lines.h"

namespace extras {

namespace {

// to_chars gives the shortest text that reads back as the same double and ignores the locale, so
// the decimal sign is always a point.
std::string number(double value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, ptr) : "0";
}

// The whole text must be the number: "12x", " 5" and an empty value fail, and so do "inf" and
// "nan", which from_chars itself accepts.
bool readNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && std::isfinite(value);
}

bool readFlag(const std::string& text, bool& value) {
    if (text != "0" && text != "1") return false;
    value = text == "1";
    return true;
}

// Goes through a double, so "50.0" counts as 50 while "50.5" fails. The limits of a million keep
// the cast within int. `value` is written before `allowed` is asked, so a caller must not use it
// after false.
bool readWhole(const std::string& text, int& value, bool (*allowed)(int)) {
    double d = 0;
    if (!readNumber(text, d) || d != std::floor(d) || d < -1e6 || d > 1e6) return false;
    value = static_cast<int>(d);
    return allowed(value);
}

bool readTurbo(const std::string& text, Turbo& turbo) {
    int n = 0;
    if (!readWhole(text, n, [](int v) { return v == 0 || v == 1 || v == 2 || v == 4; }))
        return false;
    turbo = static_cast<Turbo>(n);
    return true;
}

bool readCredits(const std::string& text, double& value) {
    return readNumber(text, value) && value >= 0;
}

bool readValue(const std::string& key, const std::string& value, Settings& s) {
    if (key == "effectsmuted") return readFlag(value, s.effectsMuted);
    if (key == "volume")
        return readWhole(value, s.volume, [](int v) { return v >= 0 && v <= 100; });
    if (key == "vibration") return readFlag(value, s.vibration);
    if (key == "reducedmotion") return readFlag(value, s.reducedMotion);
    if (key == "turbo") return readTurbo(value, s.turbo);
    if (key == "stoponbonus") return readFlag(value, s.stopOnBonus);
    if (key == "stoponwinof") return readCredits(value, s.stopOnWinOf);
    if (key == "stopbelowbalance") return readCredits(value, s.stopBelowBalance);
    if (key == "reminderminutes")
        return readWhole(value, s.reminderMinutes,
                         [](int v) { return v == 0 || v == 15 || v == 30 || v == 60; });
    return false;
}

// The world holds its own copy of this flag, so each path that changes the settings has to end
// here.
void apply(core::World& world) {
    world.reducedMotion = world.additions->settings.reducedMotion;
}

}  // namespace

std::string formatSettings(const Settings& s) {
    std::string out = "[settings]\n";
    auto line = [&out](const char* key, const std::string& value) {
        out += std::string(key) + "=" + value + "\n";
    };
    line("effectsmuted", s.effectsMuted ? "1" : "0");
    line("volume", std::to_string(s.volume));
    line("vibration", s.vibration ? "1" : "0");
    line("reducedmotion", s.reducedMotion ? "1" : "0");
    line("turbo", std::to_string(static_cast<int>(s.turbo)));
    line("stoponbonus", s.stopOnBonus ? "1" : "0");
    line("stoponwinof", number(s.stopOnWinOf));
    line("stopbelowbalance", number(s.stopBelowBalance));
    line("reminderminutes", std::to_string(s.reminderMinutes));
    return out;
}

bool parseSettings(const std::string& text, Settings& settings, std::string& problem) {
    // Works on a copy, so one bad line leaves the caller's settings untouched even if earlier
    // lines were good. Keys that do not appear keep the values passed in, and of a repeated key
    // the last one counts.
    Settings read = settings;
    platform::TextLines in(text);
    int number = 0;
    for (std::string line; in.next(line);) {
        ++number;
        // Accepts files saved with Windows line ends, where the carriage return would otherwise
        // become part of the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line == "[settings]") continue;
        const auto equals = line.find('=');
        const bool ok = equals != std::string::npos &&
                        readValue(line.substr(0, equals), line.substr(equals + 1), read);
        if (!ok) {
            problem = "line " + std::to_string(number) + " '" + platform::printable(line, 60) +
                      "' is not a setting";
            return false;
        }
    }
    settings = read;
    return true;
}

std::string loadSettings(core::World& world, bool deviceWantsLessMotion) {
    Settings& settings = world.additions->settings;
    SettingsFile& file = world.additions->settingsFile;
    settings = {};
    // Set before parsing, so a file without a reducedmotion line follows the device, while one
    // that has the line overrides it.
    settings.reducedMotion = deviceWantsLessMotion;
    file.writable = true;
    std::string line;
    if (file.files) {
        std::string problem;
        const auto text = file.files->read(kSettingsFile, problem);
        if (text && parseSettings(*text, settings, problem)) {
            apply(world);
            return {};
        }
        // An empty problem here means there was no file to read, which is no fault: the defaults
        // apply and nothing is reported.
        if (!problem.empty()) {
            const std::string keptAs = file.files->setAside(kSettingsFile);
            line = std::string(kSettingsFile) + " " + platform::printable(problem, 200);
            if (keptAs.empty()) {
                // Stops settingsChanged from writing over the damaged file, which is still in
                // place.
                file.writable = false;
                line += "; it could not be set aside, so the settings are not kept this time";
            } else {
                line += "; kept as " + platform::printable(keptAs) + ", the settings start anew";
            }
        }
    }
    settings = {};
    settings.reducedMotion = deviceWantsLessMotion;
    apply(world);
    return line;
}

// To be called after the settings in memory were changed: the new motion setting takes effect even
// when nothing can be written.
void settingsChanged(core::World& world) {
    apply(world);
    const SettingsFile& file = world.additions->settingsFile;
    // A file that cannot be written is said once by the files themselves; play goes on.
    if (file.files && file.writable)
        file.files->replace(kSettingsFile, formatSettings(world.additions->settings));
}

}  // namespace extras
