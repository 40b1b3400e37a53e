#include "web/src/page.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/lib/rest_seconds.h"
#include "app/lib/seed_number.h"
#include "platform/printable.h"

namespace {
bool gLoaded = false;
bool gStopped = false;
std::function<std::string()> gJournal;
std::string gJournalTaken;  // what the page's last Module['journal']() copies
std::function<std::uint64_t()> gFrame;
std::function<std::string()> gArrangement;
std::string gArrangementTaken;  // what the page's last Module['arrangement']() reads
web::MirrorHooks gMirror;
std::string gMirrorTaken;  // what the page's last Module['mirror']() or announcements() read

// A string the page made with stringToNewUTF8, read and given back.
std::string taken(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}
}  // namespace

// Called by the page once the stored files are in memory.
extern "C" EMSCRIPTEN_KEEPALIVE void web_saved_folder_loaded() {
    gLoaded = true;
}

// Called by the page when another tab takes the save over.
extern "C" EMSCRIPTEN_KEEPALIVE void web_stop() {
    gStopped = true;
}

// Called by the page's Module['journal'](): the journal's bytes, their count next.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_journal_take() {
    gJournalTaken = gJournal ? gJournal() : std::string();
    return gJournalTaken.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t web_journal_size() {
    return gJournalTaken.size();
}

// Called by the page's Module['frame'](); a double holds every frame number a visit reaches.
extern "C" EMSCRIPTEN_KEEPALIVE double web_frame() {
    return gFrame ? static_cast<double>(gFrame()) : 0;
}

// Called by the page's Module['arrangement'](): the dump as JSON text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_arrangement_take() {
    gArrangementTaken = gArrangement ? gArrangement() : std::string("null");
    return gArrangementTaken.c_str();
}

// Called by the page's mirror (Module['mirror'] and the rest, below).
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_mirror_take() {
    gMirrorTaken = gMirror.mirror ? gMirror.mirror() : std::string("null");
    return gMirrorTaken.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE double web_mirror_version() {
    return gMirror.version ? gMirror.version() : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE int web_mirror_press(char* id) {
    const std::string given = taken(id);
    return gMirror.press && gMirror.press(given) ? 1 : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE int web_mirror_focus(char* id) {
    const std::string given = taken(id);
    return gMirror.focus && gMirror.focus(given) ? 1 : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE int web_mirror_key(char* name) {
    const std::string given = taken(name);
    return gMirror.key && gMirror.key(given) ? 1 : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_announcements_take() {
    gMirrorTaken = gMirror.announcements ? gMirror.announcements() : std::string("[]");
    return gMirrorTaken.c_str();
}

// The page's side of these is in web/app/page/main.js.
// clang-format off
// The page is not compiled with this file: every name it shares with it is quoted, so that the
// closure compiler keeps it, and it reaches the file system only through the stored folder's
// `entries` and `write`. The page copies those to and from IndexedDB itself.
EM_JS(void, web_mount_saved_folder, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    // Kept on Module too, for whoever debugs the page.
    const stored = Module['savedFolder'] = {
        'path': path,
        // Every folder and regular file under the folder, parents first: its path, mode, time
        // and (a file) bytes, as emscripten's IDBFS stores them.
        'entries': function() {
            const found = [];
            const look = [path];
            while (look.length) {
                const at = look.shift();
                for (const name of FS.readdir(at)) {
                    if (name === '.' || name === '..') continue;
                    const full = at + '/' + name;
                    const stat = FS.stat(full);
                    const entry = {'path': full, 'mode': stat.mode, 'timestamp': stat.mtime};
                    if (FS.isDir(stat.mode)) look.push(full);
                    else if (FS.isFile(stat.mode)) entry['contents'] = FS.readFile(full);
                    else continue;
                    found.push(entry);
                }
            }
            return found;
        },
        // Puts these entries into the folder, each with its mode and time.
        'write': function(entries) {
            for (const entry of entries) {
                const full = entry['path'];
                if (FS.isDir(entry['mode'])) {
                    FS.mkdirTree(full);
                } else {
                    FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
                    FS.writeFile(full, entry['contents']);
                }
                FS.chmod(full, entry['mode']);
                FS.utime(full, entry['timestamp'].getTime(), entry['timestamp'].getTime());
            }
        },
    };
    Module['page']['mountSave'](stored, function() {
        _web_saved_folder_loaded();
    });
});

// A copy of the bytes: the program's memory may move as it grows.
EM_JS(void, web_offer_journal, (), {
    Module['journal'] = function() {
        const at = _web_journal_take();
        return HEAPU8.slice(at, at + _web_journal_size());
    };
});

EM_JS(void, web_offer_frame, (), {
    Module['frame'] = function() {
        return _web_frame();
    };
});

EM_JS(void, web_offer_arrangement, (), {
    Module['arrangement'] = function() {
        return JSON.parse(UTF8ToString(_web_arrangement_take()));
    };
});

EM_JS(void, web_offer_mirror, (), {
    Module['mirror'] = function() {
        return JSON.parse(UTF8ToString(_web_mirror_take()));
    };
    Module['mirrorVersion'] = function() {
        return _web_mirror_version();
    };
    // The strings go over as made by stringToNewUTF8; the program frees them.
    Module['mirrorPress'] = function(id) {
        return !!_web_mirror_press(stringToNewUTF8(String(id)));
    };
    Module['mirrorFocus'] = function(id) {
        return !!_web_mirror_focus(stringToNewUTF8(id == null ? "" : String(id)));
    };
    Module['mirrorKey'] = function(name) {
        return !!_web_mirror_key(stringToNewUTF8(String(name)));
    };
    Module['announcements'] = function() {
        return JSON.parse(UTF8ToString(_web_announcements_take()));
    };
});

EM_JS(bool, web_prefers_reduced_motion, (), {
    return !!(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches);
});

EM_JS(bool, web_covered, (), {
    return !!Module['covered'];
});

EM_JS(void, web_store_saved_folder, (), {
    Module['page']['save']();
});

EM_JS(char*, web_address_value, (const char* name), {
    const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return value !== null ? stringToNewUTF8(value) : 0;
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

void offerJournal(std::function<std::string()> journal) {
    gJournal = std::move(journal);
    web_offer_journal();
}

void offerFrame(std::function<std::uint64_t()> frame) {
    gFrame = std::move(frame);
    web_offer_frame();
}

void offerArrangement(std::function<std::string()> dump) {
    gArrangement = std::move(dump);
    web_offer_arrangement();
}

void offerMirror(MirrorHooks hooks) {
    gMirror = std::move(hooks);
    web_offer_mirror();
}

bool covered() {
    return web_covered();
}

void storeSavedFolder() {
    web_store_saved_folder();
}

bool stopped() {
    return gStopped;
}

// The value of `name` in the page's address, if it has one.
std::optional<std::string> addressValue(const char* name) {
    char* text = web_address_value(name);
    if (!text) return std::nullopt;
    return taken(text);
}

std::optional<std::uint64_t> seedFromAddress() {
    const auto given = addressValue("seed");
    if (!given || given->empty()) return std::nullopt;
    const auto seed = app::seedNumber(*given);
    // The page plays on, seeded by the clock: a bad address is no reason to show no game.
    if (!seed)
        std::fprintf(stderr, "keno: ?seed=%s is not %s; the clock seeds this game\n",
                     platform::printable(*given, 40).c_str(), app::kSeedRange);
    return seed;
}

std::optional<double> restSecondsFromAddress() {
    const auto given = addressValue("rest");
    if (!given) return std::nullopt;
    const auto seconds = app::restSeconds(*given);
    if (!seconds)
        std::fprintf(stderr, "keno: ?rest=%s is not %s; the idle motion rests after a minute\n",
                     platform::printable(*given, 40).c_str(), app::kRestSecondsRange);
    return seconds;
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

bool prefersReducedMotion() {
    return web_prefers_reduced_motion();
}

void vibrate(Buzz buzz) {
    web_vibrate(buzz == Buzz::Win ? 1 : 0);
}

}  // namespace web
