#include "web/src/page.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/lib/seed_number.h"
#include "platform/printable.h"

namespace {
bool gLoaded = false;
bool gStopped = false;
}  // namespace

// Called by the page once the stored files are in memory.
extern "C" EMSCRIPTEN_KEEPALIVE void web_saved_folder_loaded() {
    gLoaded = true;
}

// Called by the page when another tab takes the save over.
extern "C" EMSCRIPTEN_KEEPALIVE void web_stop() {
    gStopped = true;
}

// The page's side of these is in web/app/page.html.
// clang-format off
// The page is not compiled with this file: every name it shares with it is quoted, so that the
// closure compiler keeps it, and it reaches the file system only through `syncfs`.
EM_JS(void, web_mount_saved_folder, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    // Kept on Module too: the browser tests hold a copy back through it.
    const stored = Module['savedFolder'] = {
        'syncfs': function(populate, done) { FS.syncfs(populate, done); },
    };
    Module['page']['mountSave'](stored, function() {
        _web_saved_folder_loaded();
    });
});

EM_JS(void, web_store_saved_folder, (), {
    Module['page']['save']();
});

EM_JS(char*, web_address_seed, (), {
    const seed = new URLSearchParams(window.location.search).get('seed');
    return seed ? stringToNewUTF8(seed) : 0;
});

EM_JS(void, web_show_ended, (), {
    if (Module['onEnded']) Module['onEnded']();
});

EM_JS(void, web_running, (), {
    Module['page']['running']();
});

EM_JS(void, web_first_game_over, (), {
    Module['page']['firstGameOver']();
});

EM_JS(void, web_keep_screen_on, (bool on), {
    Module['page']['keepScreenOn'](on);
});

EM_JS(void, web_vibrate, (int win), {
    // Without a touch yet the browser refuses, which is harmless.
    if (navigator.vibrate) navigator.vibrate(win ? [40, 60, 80] : 25);
});
// clang-format on

namespace web {

void mountSavedFolder(const char* folder) {
    web_mount_saved_folder(folder);
}

bool savedFolderLoaded() {
    return gLoaded;
}

void storeSavedFolder() {
    web_store_saved_folder();
}

bool stopped() {
    return gStopped;
}

std::optional<std::uint64_t> seedFromAddress() {
    char* text = web_address_seed();
    if (!text) return std::nullopt;
    const std::string given = text;
    std::free(text);
    const auto seed = app::seedNumber(given);
    // The page plays on, seeded by the clock: a bad address is no reason to show no game.
    if (!seed)
        std::fprintf(stderr, "keno: ?seed=%s is not %s; the clock seeds this game\n",
                     platform::printable(given, 40).c_str(), app::kSeedRange);
    return seed;
}

void showEnded() {
    web_show_ended();
}

void running() {
    web_running();
}

void firstGameOver() {
    web_first_game_over();
}

void keepScreenOn(bool on) {
    web_keep_screen_on(on);
}

void vibrate(Buzz buzz) {
    web_vibrate(buzz == Buzz::Win ? 1 : 0);
}

}  // namespace web
