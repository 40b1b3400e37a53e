// Each save is copied to the browser's storage (folder_database.js); a save that comes while a
// copy runs waits and is merged into one copy after it. A failed copy is retried on a new
// connection, and the page says the game is not saved until a copy succeeds.
import {superseded} from './folder_database.js';

export const StoreState = Object.freeze({
  CLOSED: 'closed', // the stored folder is not read yet
  SAVING: 'saving',
  UNSAVED: 'unsaved', // the stored folder was not all read, or the player plays without saving
  STOPPED: 'stopped', // another tab has the save: nothing more is copied
});

export const retryAfter = 2000;

export const told = (error) =>
  error && error.name ? error.name + ': ' + error.message : String(error);

// Why a copy failed, in the player's words.
export function why(error) {
  const name = error && error.name;
  if (name === 'QuotaExceededError') return 'the storage is full';
  if (name === 'TimeoutError') return 'the storage does not answer';
  if (name === 'InvalidStateError') return 'the storage was closed';
  return 'the storage refused it';
}

// `notice` shows and hides the page's "This game is not saved" line: show(cause), hide().
export function createFolderStore({database, notice, log = console.log, timers = globalThis}) {
  const store = {
    folder: null, // the folder the program keeps the save in: its entries and a way to write them
    state: StoreState.CLOSED,
    running: 0,
    queued: false, // the folder has changed since the last copy began (or that copy failed)
    failing: false, // the last copy failed: the notice shows until one succeeds
    retry: null,
    persistence: '',
    afterCopies: [],

    copy: function () {
      const self = this;
      self.running += 1;
      self.queued = false;
      database.copyFolder(self.folder).then(
        () => self.copied(null),
        (error) => self.copied(error || new Error('the copy failed')),
      );
    },
    copied: function (error) {
      this.running -= 1;
      if (error === superseded) {
        // the copy after it says how the storage is
      } else if (error) {
        log('storage could not be written: ' + told(error));
        database.drop(); // the retry opens a new connection
        if (this.state === StoreState.SAVING) {
          this.queued = true;
          this.failing = true;
          notice.show(why(error));
          this.retryLater();
        }
      } else {
        log('stored' + this.persistence);
        if (this.failing && this.state === StoreState.SAVING) {
          this.failing = false;
          notice.hide();
        }
      }
      if (this.running) return;
      if (this.state !== StoreState.SAVING) this.afterCopies.splice(0).forEach((then) => then());
      else if (this.queued && !error) this.copy();
    },
    retryLater: function () {
      const self = this;
      if (self.retry) return;
      self.retry = timers.setTimeout(function () {
        self.retry = null;
        if (self.state === StoreState.SAVING && self.queued && !self.running) self.copy();
      }, retryAfter);
    },
    save: function () {
      if (this.state !== StoreState.SAVING) return;
      if (this.running) this.queued = true;
      else this.copy();
    },
    // A copy at once; one still running (it may be stuck) is given up for it.
    now: function () {
      if (this.state !== StoreState.SAVING || (!this.queued && this.running)) return;
      database.abortWrites(superseded);
      this.copy();
    },
    // The last copy, then `then`; nothing is copied after it.
    finish: function (then) {
      if (this.state === StoreState.SAVING && this.queued) this.copy();
      this.state = StoreState.STOPPED;
      timers.clearTimeout(this.retry);
      if (this.running) this.afterCopies.push(then);
      else then();
    },
    // At once: what is being copied is aborted, and nothing is copied after.
    stop: function () {
      this.state = StoreState.STOPPED;
      timers.clearTimeout(this.retry);
      this.afterCopies = [];
      database.abortWrites(new DOMException('the save was taken by another tab', 'AbortError'));
      database.drop();
    },
    // Reads the stored folder into the folder, then `loaded`. A read that fails is never
    // followed by a first launch over a save that is there: `unreadable({readAgain,
    // playUnsaved})` lets the player choose.
    read: function (loaded, unreadable) {
      const self = this;
      database.loadFolder(self.folder).then(
        function (setAside) {
          if (!setAside.length) {
            self.state = StoreState.SAVING;
            loaded();
            return;
          }
          // Nothing of this visit replaces what the folder held: the player is told.
          for (const entry of setAside) log('set aside: ' + entry.name + ' as ' + entry.as);
          self.state = StoreState.UNSAVED;
          notice.show(setAside[0].name + ' could not be read (kept as ' + setAside[0].as + ')');
          loaded();
        },
        function (error) {
          database.drop();
          log('storage could not be read: ' + told(error));
          unreadable({
            readAgain: () => self.read(loaded, unreadable),
            playUnsaved: function () {
              notice.show('');
              self.state = StoreState.UNSAVED;
              log('playing unsaved');
              loaded();
            },
          });
        },
      );
    },
  };
  // The site's data cleared under the game: the whole folder goes into a new database.
  database.lost = function () {
    log('storage closed under the page: the folder is stored again');
    store.save();
  };
  return store;
}

// After the first game the browser is asked to keep the save under storage pressure; the
// answer shows on the lines of the copies that follow.
export function askToKeep(storage, store) {
  if (!storage || !storage.persist) return;
  storage
    .persisted()
    .then((already) => already || storage.persist())
    .then(function (kept) {
      store.persistence = kept ? ' (persistent storage granted)' : ' (persistent storage refused)';
    })
    .catch(function () {});
}
