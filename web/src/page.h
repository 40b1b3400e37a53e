#pragma once
#include <cstdint>
#include <optional>

// What the page around the game offers it: browser storage for the save folder, the address's
// query, and the page's own screens.
namespace web {

// Mounts the browser's stored copy of `folder` there and starts loading it; savedFolderLoaded()
// turns true once its files are in (or nothing was stored yet).
void mountSavedFolder(const char* folder);
bool savedFolderLoaded();
// Copies the folder back to browser storage; calls that come while a copy runs are merged
// into one more copy after it, so the last save always reaches the storage.
void storeSavedFolder();
// `?seed=N` in the page's address, for a game that plays the same way each time.
std::optional<std::uint64_t> seedFromAddress();
// The page's "Thanks for playing" screen, shown once the game has ended.
void showEnded();

}  // namespace web
