// The save folder's copy in the browser's storage, kept in IndexedDB as emscripten's IDBFS kept
// it, so that earlier saves load: a database named after the folder, version 21, its entries in
// FILE_DATA under their paths ({timestamp, mode, contents}) with a 'timestamp' index. Each copy
// writes the whole folder in one transaction and ends, stored or failed, within copyBound.
const fileStore = 'FILE_DATA';
const databaseVersion = 21;
export const copyBound = 6000;
const isFolder = (mode) => (mode & 0o170000) === 0o040000;
const isFile = (mode) => (mode & 0o170000) === 0o100000;
const timedOut = () => new DOMException('no answer in ' + copyBound / 1000 + ' s', 'TimeoutError');

// Ends a copy that a newer one makes needless: every copy writes the whole folder.
export const superseded = new DOMException('a newer copy replaces it', 'AbortError');

// One connection, opened when a copy or the read needs it and dropped after any failure.
// `scope` gives indexedDB, setTimeout and clearTimeout: the page's window, or a test's fakes.
export function createFolderDatabase(scope = globalThis) {
  const database = {
    name: '',
    connection: null,
    opening: null,
    lost: function () {}, // the database went away under the page

    open: function () {
      const self = this;
      if (self.connection) return Promise.resolve(self.connection);
      if (self.opening) return self.opening;
      self.opening = new Promise(function (resolve, reject) {
        let over = false;
        const timer = scope.setTimeout(function () {
          over = true;
          reject(timedOut());
        }, copyBound);
        const request = scope.indexedDB.open(self.name, databaseVersion);
        request.onupgradeneeded = function () {
          const db = request.result;
          const files = db.objectStoreNames.contains(fileStore)
            ? request.transaction.objectStore(fileStore)
            : db.createObjectStore(fileStore);
          if (!files.indexNames.contains('timestamp')) {
            files.createIndex('timestamp', 'timestamp', {unique: false});
          }
        };
        request.onsuccess = function () {
          const db = request.result;
          scope.clearTimeout(timer);
          if (over) return db.close();
          // Cleared with the site's data, or deleted: closed by the browser, or asked to close.
          const gone = function () {
            if (self.connection !== db) return;
            self.drop();
            self.lost();
          };
          db.onclose = gone;
          db.onversionchange = gone;
          self.connection = db;
          resolve(db);
          return undefined;
        };
        request.onerror = function (event) {
          event.preventDefault();
          scope.clearTimeout(timer);
          reject(request.error);
        };
      }).finally(function () {
        self.opening = null;
      });
      return self.opening;
    },
    drop: function () {
      const db = this.connection;
      this.connection = null;
      if (db) db.close();
    },
    copyFolder,
    loadFolder,
    abortWrites,
  };

  // Runs `work(store, finish)` in one transaction of the stored folder; settles once the
  // transaction has ended (committed, or aborted as a whole), at most copyBound later.
  // Those that write, each with its abort: a newer copy or a page that loses the lock ends them.
  const transactions = new Map();
  function inTransaction(mode, work) {
    return database.open().then(function (db) {
      return new Promise(function (resolve, reject) {
        const transaction = db.transaction(fileStore, mode);
        let over = false;
        let result;
        const end = function (error) {
          if (over) return;
          over = true;
          scope.clearTimeout(timer);
          transactions.delete(transaction);
          if (error) reject(error);
          else resolve(result);
        };
        const abort = function (error) {
          end(error);
          try {
            transaction.abort();
          } catch {
            // it has ended already
          }
        };
        const timer = scope.setTimeout(() => abort(timedOut()), copyBound);
        if (mode === 'readwrite') transactions.set(transaction, abort);
        transaction.oncomplete = () => end(null);
        transaction.onabort = function () {
          end(transaction.error || new DOMException('the copy was stopped', 'AbortError'));
        };
        try {
          work(transaction.objectStore(fileStore), (value) => (result = value));
        } catch (error) {
          abort(error);
        }
      });
    });
  }

  // Ends every copy still writing, with this error.
  function abortWrites(error) {
    for (const abort of transactions.values()) abort(error);
  }

  // The whole folder as it is now, and nothing the folder no longer holds.
  function copyFolder(folder) {
    return inTransaction('readwrite', function (files) {
      const entries = folder.entries();
      const here = new Set();
      for (const entry of entries) {
        here.add(entry.path);
        const value = {timestamp: entry.timestamp, mode: entry.mode};
        if (entry.contents) value.contents = entry.contents;
        files.put(value, entry.path);
      }
      files.getAllKeys().onsuccess = function (event) {
        for (const key of event.target.result) {
          if (typeof key === 'string' && key.startsWith(folder.path + '/') && !here.has(key)) {
            files.delete(key);
          }
        }
      };
    });
  }

  // Reads the stored folder into the folder. What cannot be read (an entry without its
  // timestamp, mode or bytes), and a folder where the game keeps a file, is set aside first:
  // moved whole to the first free name NAME.bad, NAME.bad2... (as the game does on the
  // desktop), never deleted, and put into the folder under that name too. Settles with the
  // entries set aside: [{name, as}].
  function loadFolder(folder) {
    const prefix = folder.path + '/';
    return inTransaction('readonly', function (files, answer) {
      const found = [];
      const cursor = files.openCursor();
      cursor.onsuccess = function () {
        const at = cursor.result;
        if (!at) return answer(found);
        if (typeof at.key === 'string' && at.key.startsWith(prefix)) found.push([at.key, at.value]);
        at.continue();
        return undefined;
      };
    }).then(function (found) {
      const readable = (value) =>
        value !== null &&
        typeof value === 'object' &&
        value.timestamp instanceof Date &&
        !isNaN(value.timestamp.getTime()) &&
        typeof value.mode === 'number' &&
        (isFolder(value.mode) || (isFile(value.mode) && ArrayBuffer.isView(value.contents)));
      const inTheWay = (key, value) =>
        isFolder(value.mode) && (key === prefix + 'savedata.ini' || key === prefix + 'keno.lock');
      const under = (root, key) => key === root || key.startsWith(root + '/');
      const taken = new Set(found.map(([key]) => key));
      const roots = [];
      for (const [key, value] of found.slice().sort((a, b) => (a[0] < b[0] ? -1 : 1))) {
        if (roots.some((root) => under(root.from, key))) continue;
        if (readable(value) && !inTheWay(key, value)) continue;
        let to = key + '.bad';
        for (let n = 2; taken.has(to); ++n) to = key + '.bad' + n;
        taken.add(to);
        roots.push({from: key, to: to});
      }
      const entries = [];
      const moves = [];
      for (const [key, value] of found) {
        const root = roots.find((r) => under(r.from, key));
        if (!root) {
          entries.push(Object.assign({path: key}, value));
          continue;
        }
        const path = root.to + key.slice(root.from.length);
        const kept = setAside(value);
        moves.push({from: key, path: path, value: kept});
        entries.push(Object.assign({path: path}, kept));
      }
      const done = function () {
        entries.sort((a, b) => (a.path < b.path ? -1 : 1));
        folder.write(entries);
        return roots.map((r) => ({
          name: r.from.slice(prefix.length),
          as: r.to.slice(prefix.length),
        }));
      };
      if (!moves.length) return done();
      return inTransaction('readwrite', function (files) {
        for (const move of moves) {
          files.put(move.value, move.path);
          files.delete(move.from);
        }
      }).then(done);
    });
  }

  return database;
}

// An entry as it is kept aside: a folder stays a folder; anything else becomes a file of
// its bytes (an entry without any, of what it held as text).
function setAside(value) {
  const timestamp = new Date();
  if (value && typeof value.mode === 'number' && isFolder(value.mode)) {
    return {timestamp: timestamp, mode: value.mode};
  }
  const held = value && value.contents;
  let bytes;
  if (ArrayBuffer.isView(held)) {
    bytes = new Uint8Array(held.buffer.slice(held.byteOffset, held.byteOffset + held.byteLength));
  } else if (held instanceof ArrayBuffer) bytes = new Uint8Array(held.slice(0));
  else if (typeof held === 'string') bytes = new TextEncoder().encode(held);
  else bytes = new TextEncoder().encode(String(JSON.stringify(value)));
  const mode =
    value && typeof value.mode === 'number' && isFile(value.mode) ? value.mode : 0o100600;
  return {timestamp: timestamp, mode: mode, contents: bytes};
}
