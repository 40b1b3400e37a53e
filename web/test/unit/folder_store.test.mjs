// The save folder's copies to IndexedDB: merged, retried, bounded in time, and stopped, through
// the page's own modules over a fake IndexedDB and clock.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {createFolderDatabase} from '../../app/page/folder_database.js';
import {StoreState, createFolderStore} from '../../app/page/folder_store.js';
import {FakeIndexedDB, fakeClock, settle} from './fakes.mjs';

const file = 0o100644;
const folder = 0o040755;

// A game's data folder: its entries change with each save.
function savedFolder() {
  return {
    path: '/data',
    files: {'savedata.ini': 'credits=100'},
    written: null,
    entries() {
      return Object.entries(this.files).map(([name, text]) => ({
        path: '/data/' + name,
        mode: file,
        timestamp: new Date(1000),
        contents: new TextEncoder().encode(text),
      }));
    },
    write(entries) {
      this.written = entries;
    },
  };
}

// A page's store over a fresh IndexedDB, its folder read and saving.
async function savingPage({stored = []} = {}) {
  const idb = new FakeIndexedDB();
  if (stored.length) idb.databases.set('/data', {version: 21, files: new Map(stored)});
  const clock = fakeClock();
  const lines = [];
  const notice = {shown: null};
  const database = createFolderDatabase({indexedDB: idb, ...clock});
  database.name = '/data';
  const store = createFolderStore({
    database,
    notice: {show: (cause) => (notice.shown = cause), hide: () => (notice.shown = null)},
    log: (line) => lines.push(line),
    timers: clock,
  });
  store.folder = savedFolder();
  const loaded = {count: 0, unreadable: null};
  store.read(
    () => (loaded.count += 1),
    (ways) => (loaded.unreadable = ways),
  );
  await settle();
  return {idb, clock, lines, notice, store, database, loaded};
}

const storedText = (idb, name) =>
  new TextDecoder().decode(idb.stored('/data').get('/data/' + name)?.contents);

describe('the store copies the folder', () => {
  test('a save is stored; saves during a copy are merged into one copy after it', async () => {
    const {idb, lines, store} = await savingPage();
    assert.equal(store.state, StoreState.SAVING);
    store.save();
    store.folder.files['savedata.ini'] = 'credits=90';
    store.save();
    store.folder.files['savedata.ini'] = 'credits=80';
    store.save();
    await settle();
    assert.deepEqual(lines, ['stored', 'stored']);
    assert.equal(storedText(idb, 'savedata.ini'), 'credits=80');
  });

  test('a copy deletes what the folder no longer holds, and only under the folder', async () => {
    const {idb, store} = await savingPage({
      stored: [
        ['/data/old.ini', {timestamp: new Date(1), mode: file, contents: new Uint8Array(1)}],
        ['/other/keep', {timestamp: new Date(1), mode: file, contents: new Uint8Array(1)}],
      ],
    });
    store.save();
    await settle();
    assert.deepEqual([...idb.stored('/data').keys()].sort(), ['/data/savedata.ini', '/other/keep']);
  });

  // Each fault: what it does to the first copy, and what the notice says.
  const faults = [
    ['full', new DOMException('no room', 'QuotaExceededError'), 'the storage is full'],
    ['refused', new DOMException('no', 'UnknownError'), 'the storage refused it'],
    ['no answer', 'hang', 'the storage does not answer'],
  ];
  for (const [name, fault, cause] of faults) {
    test(`a failed copy (${name}) shows why and is retried on a new connection`, async () => {
      const {idb, clock, lines, notice, store} = await savingPage();
      idb.faults.push(fault);
      store.save();
      await clock.advance(fault === 'hang' ? 6000 : 0);
      assert.equal(notice.shown, cause);
      assert.match(lines.at(-1), /^storage could not be written: /);
      assert.ok(idb.connections[0].closed, 'the failed connection is dropped');
      assert.equal(idb.stored('/data').size, 0);

      await clock.advance(1999);
      assert.equal(idb.connections.length, 1, 'no retry before 2 s');
      await clock.advance(1);
      assert.equal(idb.connections.length, 2);
      assert.equal(lines.at(-1), 'stored');
      assert.equal(notice.shown, null);
      assert.equal(storedText(idb, 'savedata.ini'), 'credits=100');
    });
  }

  test('a storage that keeps failing is retried every 2 s, the notice up meanwhile', async () => {
    const {idb, clock, notice, store} = await savingPage();
    const full = new DOMException('no room', 'QuotaExceededError');
    idb.faults.push(full, full, full);
    store.save();
    await clock.advance(4000);
    assert.equal(idb.connections.length, 3);
    assert.equal(notice.shown, 'the storage is full');
    await clock.advance(2000);
    assert.equal(idb.connections.length, 4);
    assert.equal(notice.shown, null);
    assert.equal(idb.stored('/data').size, 1);
  });

  test('a connection closed under the page: the whole folder goes into a new one', async () => {
    const {idb, lines, store} = await savingPage();
    store.save();
    await settle();
    idb.databases.delete('/data');
    idb.connections[0].closeUnderThePage();
    await settle();
    assert.equal(lines.at(-2), 'storage closed under the page: the folder is stored again');
    assert.equal(lines.at(-1), 'stored');
    assert.equal(idb.connections.length, 2);
    assert.equal(storedText(idb, 'savedata.ini'), 'credits=100');
  });

  test('a copy on a connection that closed without a word fails as closed and is retried', async () => {
    const {idb, clock, notice, store} = await savingPage();
    idb.connections[0].close();
    store.save();
    await settle();
    assert.equal(notice.shown, 'the storage was closed');
    await clock.advance(2000);
    assert.equal(notice.shown, null);
    assert.equal(idb.stored('/data').size, 1);
  });

  test('hiding the page gives up a stuck copy for a new one', async () => {
    const {idb, clock, notice, lines, store} = await savingPage();
    idb.faults.push('hang');
    store.save();
    await settle();
    store.folder.files['savedata.ini'] = 'credits=70';
    store.save();
    store.now();
    await settle();
    assert.equal(notice.shown, null, 'a copy given up is no failure');
    assert.deepEqual(lines, ['stored']);
    assert.equal(storedText(idb, 'savedata.ini'), 'credits=70');
    await clock.advance(6000);
    assert.deepEqual(lines, ['stored']);
  });
});

describe('the store stops', () => {
  test('finish: the queued save is copied, then the lock goes; nothing after', async () => {
    const {idb, clock, store} = await savingPage();
    store.save();
    store.folder.files['savedata.ini'] = 'credits=60';
    store.save();
    let released = false;
    store.finish(() => (released = true));
    assert.equal(store.state, StoreState.STOPPED);
    assert.equal(released, false, 'the lock waits for the copies');
    await settle();
    assert.equal(released, true);
    assert.equal(storedText(idb, 'savedata.ini'), 'credits=60');
    store.folder.files['savedata.ini'] = 'credits=50';
    store.save();
    store.now();
    await clock.advance(10000);
    assert.equal(storedText(idb, 'savedata.ini'), 'credits=60');
  });

  test('stop: the running copy is aborted and nothing is copied after', async () => {
    const {idb, clock, store} = await savingPage();
    idb.faults.push('held');
    store.save();
    await settle();
    store.save();
    store.stop();
    idb.letGo();
    await clock.advance(10000);
    assert.equal(idb.stored('/data').size, 0);
    assert.equal(idb.connections.length, 1);
    assert.ok(idb.connections[0].closed);
  });
});

describe('the store reads the folder', () => {
  test('an entry that cannot be read is set aside, and the visit plays unsaved', async () => {
    const good = {timestamp: new Date(5), mode: file, contents: new Uint8Array([65])};
    const {idb, notice, store, loaded} = await savingPage({
      stored: [
        ['/data/savedata.ini', {timestamp: new Date(5), mode: folder}],
        ['/data/history.ini', good],
      ],
    });
    assert.equal(loaded.count, 1);
    assert.equal(store.state, StoreState.UNSAVED);
    assert.equal(notice.shown, 'savedata.ini could not be read (kept as savedata.ini.bad)');
    assert.deepEqual(
      store.folder.written.map((entry) => entry.path),
      ['/data/history.ini', '/data/savedata.ini.bad'],
    );
    assert.deepEqual([...idb.stored('/data').keys()].sort(), [
      '/data/history.ini',
      '/data/savedata.ini.bad',
    ]);
    store.save();
    await settle();
    assert.equal(
      idb.stored('/data').has('/data/savedata.ini'),
      false,
      'an unsaved visit copies nothing',
    );
  });

  test('a read that fails asks the player; trying again reads, playing on stays unsaved', async () => {
    const idb = new FakeIndexedDB();
    idb.openFault = new DOMException('broken', 'UnknownError');
    const clock = fakeClock();
    const lines = [];
    const database = createFolderDatabase({indexedDB: idb, ...clock});
    database.name = '/data';
    const shown = [];
    const store = createFolderStore({
      database,
      notice: {show: (cause) => shown.push(cause), hide() {}},
      log: (line) => lines.push(line),
      timers: clock,
    });
    store.folder = savedFolder();
    let loaded = 0;
    let ways = null;
    store.read(
      () => (loaded += 1),
      (offered) => (ways = offered),
    );
    await settle();
    assert.equal(loaded, 0, 'never a first launch over a save that could not be read');
    assert.equal(store.state, StoreState.CLOSED);
    assert.equal(lines.at(-1), 'storage could not be read: UnknownError: broken');

    ways.readAgain();
    await settle();
    assert.equal(loaded, 0);
    ways.playUnsaved();
    assert.equal(loaded, 1);
    assert.equal(store.state, StoreState.UNSAVED);
    assert.deepEqual(shown, ['']);

    idb.openFault = null;
    store.save();
    await settle();
    assert.equal(idb.stored('/data').size, 0);
  });
});
