#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What the page around the game offers it: browser storage for the save folder (owned by one
// tab at a time), the address's query, the phone's screen and vibration, and the page's own
// screens.
namespace web {

// Mounts the browser's stored copy of `folder` there and, once this tab owns the save, starts
// loading it; savedFolderLoaded() turns true once its files are in (or nothing was stored yet,
// or the player chose to play on unsaved after a failed read).
void mountSavedFolder(const char* folder);
bool savedFolderLoaded();
// Copies the folder back to browser storage; calls that come while a copy runs are merged
// into one more copy after it, so the last save always reaches the storage.
void storeSavedFolder();
// True once another tab has taken the save over: this one stops.
bool stopped();
// `?seed=N` in the page's address, for a game that plays the same way each time. A value that
// is not a seed (app::seedNumber) is ignored with one line on the console.
std::optional<std::uint64_t> seedFromAddress();
// `?rest=S` in the page's address: the seconds untouched before the idle motion rests (a
// minute without it). A value that is not such (app::restSeconds) is ignored with one line on
// the console.
std::optional<double> restSecondsFromAddress();
// The page's "Thanks for playing" screen, shown once the game has ended.
void showEnded();
// The first frame is on screen: the page may now fetch what offline play needs.
void running();
// Once, after the first game: the browser is asked to keep the save under storage pressure.
void firstGameOver();
// Keeps the screen on (during a draw and the free plays) or lets it sleep again.
void keepScreenOn(bool on);
// The page's Module['journal']() gives the bytes `journal` returns then (a Uint8Array): the
// journal of the visit so far, to be saved as a file and replayed with `keno --replay`.
void offerJournal(std::function<std::string()> journal);
// The page's Module['frame']() gives the game's frame number then, for whoever watches that the
// game runs no frame unseen.
void offerFrame(std::function<std::uint64_t()> frame);
// The page's Module['arrangement']() gives the JSON `dump` returns then, as an object: the
// arrangement shown and where each object is on the page (app::dumpState with its screen).
void offerArrangement(std::function<std::string()> dump);
// What the page's hidden mirror of the screen calls (for assistive technology):
// Module['mirror']() the screen as JSON (null before the game started), ['mirrorVersion']() a
// number that changes whenever it does, ['mirrorPress'](id) a press on that control as a touch
// at its middle, ['mirrorFocus'](id or null) the game's key focus, ['mirrorKey'](name) a key
// as the keyboard's (the journal's names, "back" for Escape), ['announcements']() the
// announcements since the last call, as a list.
struct MirrorHooks {
    std::function<std::string()> mirror;
    std::function<double()> version;
    std::function<bool(const std::string&)> press;
    std::function<bool(const std::string&)> focus;  // "" for none
    std::function<bool(const std::string&)> key;
    std::function<std::string()> announcements;  // a JSON list
};
void offerMirror(MirrorHooks hooks);
// True while one of the page's own screens covers the game (Module['covered']): the game waits.
bool covered();
// The browser's prefers-reduced-motion asks for less motion.
bool prefersReducedMotion();
// A short buzz where the device has a vibrator: one for a hit, a longer one for a win.
enum class Buzz { Hit, Win };
void vibrate(Buzz buzz);

}  // namespace web
