#include "web/src/page.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace {
bool gLoaded = false;
}  // namespace

// Called by the page once the stored files are in memory.
extern "C" EMSCRIPTEN_KEEPALIVE void web_saved_folder_loaded() {
    gLoaded = true;
}

// clang-format off
EM_JS(void, web_mount_saved_folder, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) console.log('storage could not be read: ' + error);
        _web_saved_folder_loaded();
    });
});

EM_JS(void, web_store_saved_folder, (), {
    if (!Module.kenoStore) Module.kenoStore = {running: false, again: false};
    const store = Module.kenoStore;
    function copy() {
        store.running = true;
        store.again = false;
        FS.syncfs(false, function(error) {
            store.running = false;
            console.log(error ? 'storage could not be written: ' + error : 'stored');
            if (store.again) copy();
        });
    }
    if (store.running) store.again = true;
    else copy();
});

EM_JS(char*, web_address_seed, (), {
    const seed = new URLSearchParams(window.location.search).get('seed');
    return seed && !/[^0-9]/.test(seed) ? stringToNewUTF8(seed) : 0;
});

EM_JS(void, web_show_ended, (), {
    if (Module.onEnded) Module.onEnded();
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

std::optional<std::uint64_t> seedFromAddress() {
    char* text = web_address_seed();
    if (!text) return std::nullopt;
    const std::uint64_t seed = std::strtoull(text, nullptr, 10);
    std::free(text);
    return seed;
}

void showEnded() {
    web_show_ended();
}

}  // namespace web
