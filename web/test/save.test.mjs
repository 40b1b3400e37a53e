// The save in the browser: one tab owns it (Web Locks) and another can take it over; a stored
// folder that cannot be read is never saved over; hiding the page copies the last save to
// storage at once; the browser is asked to keep the save once a game is played.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {landscape, startBrowser} from './phone.mjs';
import {music, plainSeed, playTopRow, storedSave, waitForStored} from './play.mjs';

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
    assert.equal(await second.page.locator('#elsewhere-text').innerText(), 'Keno is open in another tab');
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
});

describe('a stored folder that cannot be read', () => {
  let phone;
  let stored;  // the save as the first page left it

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
      const phone = await browser.open(landscape, {query: `?seed=${plainSeed}`});
      await phone.waitFor('first frame');
      // The next copy to storage hangs, so every save after it waits behind it.
      await phone.page.evaluate(() => {
        const sync = window.Module.savedFolder.syncfs;
        let held = false;
        window.Module.savedFolder.syncfs = function (populate, done) {
          if (populate || held) return sync.call(this, populate, done);
          held = true;
          return undefined;
        };
      });
      const playing = await playTopRow(phone);
      await phone.waitFor('game over', {from: playing, timeout: 60000});
      await phone.page.waitForTimeout(500);
      const played = phone.record('saved');
      assert.equal(played.credit, '5005');

      const from = phone.lines.length;
      await phone.page.evaluate(hide);
      // Asked after the first game: the answer is on the copy's line.
      const line = phone.lines[await phone.waitFor(/^stored/, {from})];
      assert.match(line, /^stored \(persistent storage (granted|refused)\)$/);
      const reader = await phone.beside();
      const stored = await storedSave(reader.page);
      assert.equal(stored.credit, played.credit);
      assert.equal(stored.ball10games, played.ball10games);
      await phone.close();
    });
  }
});
