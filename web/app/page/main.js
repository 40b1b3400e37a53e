// The page's own part of the game (web/finish-build.mjs bundles it into index.html): joins who
// owns the save, its copy in the browser's storage, the wake lock, full screen, the service
// worker, the journal for a report and the game's mirror for assistive technology, and gives
// the program what it calls as `Module.page` (web/src/page.cpp).
import {keepCanvasKeys} from './canvas_keys.js';
import {createFolderDatabase} from './folder_database.js';
import {askToKeep, createFolderStore} from './folder_store.js';
import {askFullScreenAtFirstTouch} from './full_screen.js';
import {reportAsked, saveJournal} from './journal_report.js';
import {createMirror} from './mirror.js';
import {channelName, createSaveOwner, elsewhereScreen} from './save_owner.js';
import {keepForOffline} from './service_worker.js';
import {createScreenKeeper} from './wake_lock.js';

const Module = window.Module;
const byId = (id) => document.getElementById(id);
// The page's screens cover the game while they show (web/shell.html).
const show = (id, shown) => Module.showScreen(id, shown);
const log = (line) => console.log(line);

const database = createFolderDatabase(window);
const store = createFolderStore({
  database,
  notice: {
    show: function (cause) {
      byId('unsaved').textContent = 'This game is not saved' + (cause ? ': ' + cause : '');
      show('unsaved', true);
    },
    hide: () => show('unsaved', false),
  },
  log,
});

const owner = createSaveOwner({
  locks: navigator.locks,
  channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel(channelName) : null,
  session: () => sessionStorage,
  reload: () => window.location.reload(),
  screen: elsewhereScreen(byId, show),
  store,
  stopProgram: function () {
    if (Module._web_stop) Module._web_stop();
  },
  log,
});
byId('play-here').addEventListener('click', () => owner.playHere());
byId('take-anyway').addEventListener('click', () => owner.takeAnyway());

// Hiding or leaving the page copies at once.
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') store.now();
});
window.addEventListener('pagehide', function () {
  store.now();
});

// "Your saved game could not be read", with its two ways on.
function unreadable({readAgain, playUnsaved}) {
  show('unreadable', true);
  byId('read-again').onclick = function () {
    show('unreadable', false);
    readAgain();
  };
  byId('play-unsaved').onclick = function () {
    show('unreadable', false);
    playUnsaved();
  };
}

// The visit's journal for a report: `keno.saveJournal()` in the console, or the page's button
// when the address asks for it (?report).
const saveThisJournal = () => saveJournal({Module, document, URL, log});
window.keno = {saveJournal: saveThisJournal};
if (reportAsked(window.location.search)) {
  byId('save-journal').addEventListener('click', saveThisJournal);
  show('save-journal', true);
}

const keepScreenOn = createScreenKeeper(navigator.wakeLock, document, log);
keepCanvasKeys(window, Module.canvas);
createMirror({Module, document, canvas: Module.canvas});
askFullScreenAtFirstTouch(window, log);

Module.page = {
  mountSave: function (storedFolder, loaded) {
    store.folder = storedFolder;
    database.name = storedFolder.path;
    owner.own(() => store.read(loaded, unreadable));
  },
  save: () => store.save(),
  firstGameOver: () => askToKeep(navigator.storage, store),
  keepScreenOn: keepScreenOn,
  running: () => keepForOffline(window, log),
};
