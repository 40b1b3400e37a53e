// The save in the browser: one tab owns it (Web Locks) and another can take it over, by force
// when the owner does not answer; a stored folder that cannot be read is never saved over, and
// an entry in it that cannot be read is set aside; a copy to storage that fails ends, shows the
// page's notice and is retried; a database cleared under the game is written again; hiding the
// page copies the last save to storage at once; the browser is asked to keep the save once a
// game is played.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {after, before, describe, test} from 'node:test';

import {landscape, startBrowser} from './phone.mjs';
import {music, plainSeed, playTopRow, storedFolder, storedSave, waitForStored} from './play.mjs';

// How long a page that must not start is given to start wrongly.
const startWait = 1500;

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

// Run in a page before its scripts: the first `count` openings of IndexedDB fail.
function failingStorage(count) {
  return `(() => {
    let failures = ${count};
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (...args) {
      if (failures-- > 0) throw new DOMException('storage unreadable (test)', 'UnknownError');
      return open.apply(this, args);
    };
  })();`;
}

// Run in a page before its scripts: its storage can be made to fail as a browser's does.
// `kenoStorage.full`: every copy is aborted, as when the disk or the quota is full;
// `kenoStorage.held` copies from now on hang while `kenoStorage.holding` stays true;
// `kenoStorage.connections`: every database connection the page opened.
function troubledStorage() {
  const trouble = (window.kenoStorage = {full: false, held: 0, holding: false, connections: []});
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    const request = open.apply(this, args);
    request.addEventListener('success', () => trouble.connections.push(request.result));
    return request;
  };
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    const made = transaction.call(this, names, mode, ...rest);
    if (mode !== 'readwrite') return made;
    if (trouble.full) {
      queueMicrotask(() => {
        try {
          made.abort();
        } catch {
          // already over
        }
      });
    } else if (trouble.held > 0) {
      trouble.held -= 1;
      const store = made.objectStore(names);
      const spin = () => {
        if (trouble.holding) store.count().onsuccess = spin;
      };
      spin();
    }
    return made;
  };
}

// Changes the stored folder's entries: `entries` maps a key to its new value (a function of
// the stored one: null deletes it).
function changeStored(page, entries) {
  return page.evaluate(
    (changes) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/data');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const transaction = db.transaction('FILE_DATA', 'readwrite');
          const store = transaction.objectStore('FILE_DATA');
          for (const [key, change] of Object.entries(changes)) {
            const get = store.get(key);
            get.onsuccess = () => {
              const value = new Function('value', `return (${change})(value);`)(get.result);
              if (value === null) store.delete(key);
              else store.put(value, key);
            };
          }
          transaction.oncomplete = () => {
            db.close();
            resolve();
          };
          transaction.onabort = () => reject(transaction.error);
        };
      }),
    Object.fromEntries(Object.entries(entries).map(([key, change]) => [key, change.toString()])),
  );
}

async function toggleSound(phone) {
  const from = phone.lines.length;
  await phone.tap(...music);
  await phone.waitFor(/^saved /, {from});
  await waitForStored(phone);
  return phone.record('saved', from);
}

const visible = (phone, id) => phone.page.locator(id).isVisible();

describe('two tabs of the game', () => {
  test('the second waits without starting; Play here takes the save over and the first stops', async () => {
    const first = await browser.open(landscape);
    await first.waitFor('first frame');
    assert.ok(first.lines.includes('save owned'), first.tail());
    const toggled = await toggleSound(first);

    const second = await first.beside();
    await second.waitFor('save owned elsewhere');
    await second.page.waitForTimeout(startWait);
    assert.ok(!second.lines.some((l) => l.startsWith('loaded')), second.tail());
    assert.ok(await visible(second, '#elsewhere'));
    assert.equal(
      await second.page.locator('#elsewhere-text').innerText(),
      'Keno is open in another tab',
    );
    await second.screenshot('open-elsewhere.png');

    const from = second.lines.length;
    await second.page.locator('#play-here').tap();
    await first.waitFor('stopped');
    await second.waitFor('save owned', {from});
    await second.waitFor('first frame', {from});
    // The new owner starts from what the old one saved.
    assert.deepEqual(second.record('loaded', from), toggled);
    assert.ok(!(await visible(second, '#elsewhere')));

    assert.ok(await visible(first, '#elsewhere'));
    assert.equal(
      await first.page.locator('#elsewhere-text').innerText(),
      'Keno is now open in another tab',
    );
    // The stopped tab takes no more presses and writes nothing.
    const after = first.lines.length;
    await first.page.locator('#elsewhere').tap({position: {x: 20, y: 20}});
    await first.page.waitForTimeout(300);
    assert.deepEqual(first.events(after), []);
    await first.screenshot('taken-over.png');
    await first.close();
  });

  test('an owner that does not answer: the new tab may take the save by force, and nothing of the old one lands after', async () => {
    const first = await browser.open(landscape, {init: troubledStorage});
    await first.waitFor('first frame');
    const kept = await toggleSound(first);
    const keptStored = await storedSave(first.page);
    // The owner's next copy hangs, so it cannot let the save go in time.
    await first.page.evaluate(() => Object.assign(window.kenoStorage, {held: 1, holding: true}));
    const toggled = first.lines.length;
    await first.tap(...music);
    await first.waitFor(/^saved /, {from: toggled});

    const second = await first.beside();
    await second.waitFor('save owned elsewhere');
    await second.page.locator('#play-here').tap();
    await second.page.locator('#take-anyway').waitFor({state: 'visible', timeout: 6000});
    assert.equal(
      await second.page.locator('#elsewhere-text').innerText(),
      'The other tab does not answer',
    );
    const from = second.lines.length;
    const taken = first.lines.length;
    await second.page.locator('#take-anyway').tap();
    await first.waitFor('stopped: the save was taken by force', {from: taken});
    await second.waitFor('save owned', {from});
    await second.waitFor('first frame', {from});
    assert.deepEqual(second.record('loaded', from), kept);
    assert.ok(await visible(first, '#elsewhere'));

    // The old owner's copy may now finish: it must not land.
    await first.page.evaluate(() => (window.kenoStorage.holding = false));
    await first.page.waitForTimeout(500);
    assert.ok(!first.lines.slice(taken).some((l) => l.startsWith('stored')), first.tail());
    assert.deepEqual(await storedSave(second.page), keptStored);
    await first.close();
  });
});

describe('a copy to storage that fails', () => {
  // Each way makes the next copies fail; `mend` lets them through again.
  const ways = [
    {
      what: 'the disk is full',
      fail: () => (window.kenoStorage.full = true),
      mend: () => (window.kenoStorage.full = false),
    },
    {
      what: 'the connection is closing',
      fail: () => window.kenoStorage.connections.forEach((c) => c.close()),
      mend: () => {},
    },
    {
      what: 'the copy never finishes',
      fail: () => Object.assign(window.kenoStorage, {held: 1, holding: true}),
      mend: () => (window.kenoStorage.holding = false),
    },
  ];
  for (const way of ways) {
    test(`${way.what}: the copy ends, the notice shows why, and a later copy stores the folder as it now is`, async () => {
      const phone = await browser.open(landscape, {init: troubledStorage});
      await phone.waitFor('first frame');
      await toggleSound(phone);

      await phone.page.evaluate(way.fail);
      let from = phone.lines.length;
      await phone.tap(...music);
      await phone.waitFor(/^saved /, {from});
      const failed = await phone.waitFor(/^storage could not be written: ./, {from});
      assert.ok(await visible(phone, '#unsaved'));
      assert.match(await phone.page.locator('#unsaved').innerText(), /^This game is not saved: ./);
      // A save while storage fails does not wait behind the failed copy.
      from = phone.lines.length;
      await phone.tap(...music);
      await phone.waitFor(/^saved /, {from});

      await phone.page.evaluate(way.mend);
      await phone.waitFor(/^stored/, {from: Math.max(failed, from)});
      assert.ok(!(await visible(phone, '#unsaved')));
      const last = phone.record('saved');
      await phone.page.close();
      const next = await phone.beside();
      await next.waitFor('first frame');
      assert.deepEqual(next.record('loaded'), last);
      await phone.close();
    });
  }
});

describe('the site data cleared while the game is open', () => {
  test('the whole folder is written again into a new database, and later saves follow', async () => {
    const phone = await browser.open(landscape);
    await phone.waitFor('first frame');
    await toggleSound(phone);
    const toggled = await storedSave(phone.page);
    const folder = await storedFolder(phone.page);
    assert.ok(Object.keys(folder).length > 1, JSON.stringify(folder));

    const from = phone.lines.length;
    const cdp = await phone.context.newCDPSession(phone.page);
    await cdp.send('Storage.clearDataForOrigin', {
      origin: new URL(phone.url).origin,
      storageTypes: 'indexeddb',
    });
    await phone.waitFor(/^stored/, {from});
    assert.deepEqual(await storedFolder(phone.page), folder);
    assert.deepEqual(await storedSave(phone.page), toggled);

    const again = await toggleSound(phone);
    await phone.page.close();
    const next = await phone.beside();
    await next.waitFor('first frame');
    assert.deepEqual(next.record('loaded'), again);
    await phone.close();
  });
});

describe('a stored entry that cannot be read', () => {
  // Each changes the stored folder of a played game; `name` is the entry set aside.
  const oddities = [
    {
      what: 'a save file without its timestamp',
      name: 'savedata.ini',
      change: {'/data/savedata.ini': ({mode, contents}) => ({mode, contents})},
    },
    {
      what: 'a savedata.ini that is a folder',
      name: 'savedata.ini',
      change: {
        '/data/savedata.ini': () => ({timestamp: new Date(), mode: 0o40755}),
        '/data/savedata.ini/inside': () => ({
          timestamp: new Date(),
          mode: 0o100644,
          contents: new TextEncoder().encode('kept'),
        }),
      },
    },
    {
      what: 'a keno.lock that is a folder',
      name: 'keno.lock',
      change: {'/data/keno.lock': () => ({timestamp: new Date(), mode: 0o40755})},
    },
  ];
  for (const odd of oddities) {
    test(`${odd.what} is set aside and kept; that visit plays unsaved under the notice`, async () => {
      const phone = await browser.open(landscape);
      await phone.waitFor('first frame');
      await toggleSound(phone);
      // Changed from a page that does not own the save, once the game's page is closed.
      const holder = await phone.beside();
      await holder.waitFor('save owned elsewhere');
      await phone.page.close();
      await changeStored(holder.page, odd.change);
      const odds = await storedFolder(holder.page);

      const unsaved = await phone.beside();
      await unsaved.waitFor(`set aside: ${odd.name} as ${odd.name}.bad`);
      await unsaved.waitFor('first frame');
      assert.ok(await visible(unsaved, '#unsaved'));
      assert.equal(
        await unsaved.page.locator('#unsaved').innerText(),
        `This game is not saved: ${odd.name} could not be read (kept as ${odd.name}.bad)`,
      );
      const from = unsaved.lines.length;
      await unsaved.tap(...music);
      await unsaved.waitFor(/^saved /, {from});
      await unsaved.page.waitForTimeout(500);
      assert.ok(!unsaved.lines.some((l) => l.startsWith('stored')), unsaved.tail());

      // What was there is under the new name, whole; nothing else changed.
      const keys = Object.keys(odds);
      const moved = (key) => key.replace(`/data/${odd.name}`, `/data/${odd.name}.bad`);
      const isOdd = (key) => key === `/data/${odd.name}` || key.startsWith(`/data/${odd.name}/`);
      const stored = await storedFolder(holder.page);
      for (const key of keys) {
        if (!isOdd(key)) {
          assert.deepEqual(stored[key], odds[key], key);
          continue;
        }
        assert.ok(!(key in stored), `${key} is still there`);
        const kept = stored[moved(key)];
        assert.ok(kept, `${moved(key)} is missing`);
        assert.deepEqual(
          {folder: kept.folder, text: kept.text, timestamp: kept.timestamp},
          {folder: odds[key].folder, text: odds[key].text, timestamp: true},
        );
      }
      await unsaved.page.close();
      await holder.page.close();

      // The next visit plays and saves from what is now stored, the copy set aside beside it.
      const next = await phone.beside();
      await next.waitFor('first frame');
      await toggleSound(next);
      assert.ok(!(await visible(next, '#unsaved')));
      const after = await storedFolder(next.page);
      for (const key of keys.filter(isOdd))
        assert.deepEqual(after[moved(key)].text, odds[key].text);
      await phone.close();
    });
  }
});

describe('a stored folder that cannot be read', () => {
  let phone;
  let stored; // the save as the first page left it

  before(async () => {
    phone = await browser.open(landscape);
    await phone.waitFor('first frame');
    await toggleSound(phone);
    stored = await storedSave(phone.page);
    assert.ok(stored, 'something is stored');
    await phone.page.close();
  });
  after(async () => await phone.close());

  test('is not saved over: the player may play on unsaved', async () => {
    const unsaved = await phone.beside({init: failingStorage(Infinity)});
    await unsaved.waitFor(/^storage could not be read/);
    assert.ok(await visible(unsaved, '#unreadable'));
    await unsaved.screenshot('unreadable.png');
    await unsaved.page.locator('#play-unsaved').tap();
    await unsaved.waitFor('first frame');
    assert.ok(await visible(unsaved, '#unsaved'));
    // A first launch's saves, then a toggle: none of them reaches the storage.
    await unsaved.page.waitForTimeout(500);
    const from = unsaved.lines.length;
    await unsaved.tap(...music);
    await unsaved.waitFor(/^saved /, {from});
    await unsaved.page.waitForTimeout(500);
    assert.ok(!unsaved.lines.some((l) => l.startsWith('stored')), unsaved.tail());
    await unsaved.page.close();

    const reader = await phone.beside();
    await reader.waitFor('first frame');
    assert.deepEqual(await storedSave(reader.page), stored);
    await reader.page.close();
  });

  test('is read again on Try again', async () => {
    const retried = await phone.beside({init: failingStorage(1)});
    await retried.waitFor(/^storage could not be read/);
    await retried.page.locator('#read-again').tap();
    await retried.waitFor('first frame');
    assert.ok(!(await visible(retried, '#unsaved')));
    assert.ok(!(await visible(retried, '#unreadable')));
    assert.deepEqual(await storedSave(retried.page), stored);
    await retried.page.close();
  });
});

describe('hiding or leaving the page', () => {
  // What the browser does as the page is hidden, or as it is left (it may not wait long).
  const ways = [
    [
      'hidden',
      () => {
        Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
      },
    ],
    ['left', () => window.dispatchEvent(new PageTransitionEvent('pagehide', {persisted: false}))],
  ];
  for (const [way, hide] of ways) {
    test(`${way}: the last save is copied at once, even behind a copy that has not finished`, async () => {
      const phone = await browser.open(landscape, {
        query: `?seed=${plainSeed}`,
        init: troubledStorage,
      });
      await phone.waitFor('first frame');
      const playing = await playTopRow(phone);
      await phone.waitFor('game over', {from: playing, timeout: 60000});
      await phone.page.waitForTimeout(500);
      const played = phone.record('saved');
      assert.equal(played.credit, '5005');
      // A copy that hangs, and a save waiting behind it.
      await phone.page.evaluate(() => {
        Object.assign(window.kenoStorage, {held: 1, holding: true});
        window.Module.page.save();
        window.Module.page.save();
      });

      const from = phone.lines.length;
      await phone.page.evaluate(hide);
      // Asked after the first game: the answer is on the copy's line. It comes well before
      // the hanging copy would be given up.
      const line = phone.lines[await phone.waitFor(/^stored/, {from, timeout: 2500})];
      assert.match(line, /^stored \(persistent storage (granted|refused)\)$/);
      const reader = await phone.beside();
      const stored = await storedSave(reader.page);
      assert.equal(stored.credit, played.credit);
      assert.equal(stored.ball10games, played.ball10games);
      await phone.close();
    });
  }
});

describe('the journal for a report', () => {
  test('carries the save files as the visit read them, then the seed and events it played', async () => {
    const first = await browser.open(landscape, {query: `?seed=${plainSeed}`});
    await first.waitFor('first frame');
    await playTopRow(first);
    await first.waitFor(/^saved /, {from: first.lines.length - 1});
    await waitForStored(first);
    const folder = await storedFolder(first.page);
    await first.page.close();

    const reporter = await first.beside({query: `?report&seed=${plainSeed}`});
    await reporter.waitFor('first frame');
    const {page} = reporter;
    const from = reporter.lines.length;
    await reporter.tap(...music);
    await reporter.waitFor(/^saved /, {from});
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.locator('#save-journal').tap(),
    ]);
    assert.match(download.suggestedFilename(), /^keno-journal-\d{4}-\d\d-\d\d-\d{6}\.txt$/);
    const journal = readFileSync(await download.path(), 'latin1');

    const carried = (name) => {
      const at = journal.indexOf(`\nfile ${name} `);
      assert.ok(at >= 0, `the journal carries ${name}:\n${journal.slice(0, 300)}`);
      const header = journal.slice(at + 1, journal.indexOf('\n', at + 1));
      const length = Number(header.split(' ')[2]);
      const start = at + 1 + header.length + 1;
      return journal.slice(start, start + length);
    };
    assert.ok(journal.startsWith(`seed ${plainSeed}\n`), journal.slice(0, 80));
    for (const name of ['savedata.ini', 'history.ini']) {
      assert.equal(carried(name), folder[`/data/${name}`].text, name);
    }
    // Every event the console saw this visit, in its order, after the files.
    const events = reporter.lines.filter((line) =>
      /^\d+ (press|move|release|back|key)\b/.test(line),
    );
    assert.ok(events.length >= 2, reporter.tail());
    assert.ok(journal.endsWith(events.join('\n') + '\n'), journal.slice(-200));
    await reporter.close();
  });
});
