// Whole games played by touch on a phone in Debian's Chromium: Play, BetMax, a swipe across ten
// spots and START; the save file kept in the browser's storage across a reload; the free-play
// bonus; the game recall; a game played with the keyboard (on the game and on the page's
// mirror of it); the Back key and the exit button.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {
  bonusSeed,
  exitApp,
  home,
  openGameScreen,
  play,
  plainSeed,
  playTopRow,
  recall,
  topRow,
  waitForStored,
} from './play.mjs';
import {landscape, markedSpots, startBrowser} from './phone.mjs';

// A moment for the last frame of a screen to show before its screenshot.
const settle = 400;

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

describe('a game played by touch', () => {
  let phone;
  let first; // the record as the page first loaded it
  let played; // the record after the game

  before(async () => {
    phone = await browser.open(landscape, {query: `?seed=${plainSeed}`});
    await phone.waitFor('first frame');
    first = phone.record('loaded');
  });
  after(async () => await phone.close());

  test('the swipe marks ten spots with one press and the game runs to its end', async () => {
    const from = phone.lines.length;
    const playing = await playTopRow(phone);
    await phone.screenshot('drawing.png');
    const over = await phone.waitFor('game over', {from: playing, timeout: 60000});
    assert.ok(!phone.lines.slice(from, over).includes('bonus'), 'this seed gives no bonus');
    const events = phone.events(from).map((e) => e.kind);
    assert.deepEqual(
      events.filter((kind) => kind !== 'move'),
      Array(4).fill(['press', 'release']).flat(),
    );
    assert.ok(events.filter((kind) => kind === 'move').length >= 2 * (topRow.length - 1));
    await waitForStored(phone);
    played = phone.record('saved');
    // A key the file does not hold yet shows as "-".
    const count = (value) => (value === '-' ? 0 : Number(value));
    assert.equal(count(played.ball10games), count(first.ball10games) + 1, phone.tail());
    assert.equal(played.credit, '5005');
    await phone.page.waitForTimeout(settle);
    await phone.screenshot('game-over.png');
  });

  test('the balance and the statistics survive a reload', async () => {
    assert.ok(played, 'the game above was played');
    const from = phone.lines.length;
    await phone.page.reload();
    await phone.waitFor('first frame', {from});
    assert.deepEqual(phone.record('loaded', from), played);
    await phone.waitFor('recall of 1 games', {from});
    await phone.screenshot('reloaded.png');
  });

  test('the recall opens over the lobby and the game screen, holds the touches under it and closes', async () => {
    assert.ok(played, 'the game above was played');
    let from = phone.lines.length;
    await phone.tap(...recall);
    await phone.waitFor('panel 1', {from});
    await phone.tap(...play); // under the card: taken by the recall
    await phone.page.waitForTimeout(settle);
    await phone.screenshot('recall-lobby.png');
    from = phone.lines.length;
    await phone.page.keyboard.press('Escape'); // Back closes it and does nothing else
    await phone.waitFor('panel closed', {from});
    await openGameScreen(phone);
    from = phone.lines.length;
    await phone.tap(...recall);
    await phone.waitFor('panel 1', {from});
    await phone.page.waitForTimeout(settle);
    await phone.screenshot('recall-game.png');
    await phone.tap(...home); // outside the card: closes the recall, and does not go home
    await phone.waitFor('panel closed', {from});
    await phone.page.waitForTimeout(settle);
    assert.ok(!phone.lines.slice(from).includes('screen GameStart'), phone.tail());
  });
});

describe('the free-play bonus by touch', () => {
  test('a winning last ball starts the twelve free plays, and they end the game', async () => {
    const phone = await browser.open(landscape, {query: `?seed=${bonusSeed}`});
    await phone.waitFor('first frame');
    const playing = await playTopRow(phone);
    const bonus = await phone.waitFor('bonus', {from: playing, timeout: 60000});
    await phone.page.waitForTimeout(5000);
    await phone.screenshot('bonus.png');
    const bonusOver = await phone.waitFor('bonus over', {from: bonus, timeout: 120000});
    await phone.waitFor('game over', {from: bonusOver});
    await waitForStored(phone);
    const record = phone.record('saved');
    assert.equal(record.bonuses, '1');
    assert.equal(record.ball10bonuses, '1');
    assert.equal(record.credit, '5010');
    await phone.page.waitForTimeout(settle);
    await phone.screenshot('bonus-over.png');
    await phone.close();
  });
});

describe('the keyboard', () => {
  test('a whole game with keys alone: Space and M on the game, the arrows and Enter on its board, Space on START', async () => {
    const phone = await browser.open(landscape, {query: `?seed=${plainSeed}`});
    await phone.waitFor('first frame');
    const first = phone.record('loaded');
    const from = phone.lines.length;
    const press = async (...keys) => {
      for (const key of keys) {
        await phone.page.keyboard.press(key);
        await phone.page.waitForTimeout(60);
      }
    };
    const focused = () => phone.page.evaluate(() => document.activeElement.dataset.id ?? '');
    await press(' ');
    await phone.waitFor('screen ClassicRoom', {from});
    // The first arrow shows the game's ring on spot 1, and the page's focus follows it there:
    // from then on the keys are the mirrored board's, Enter a press of the spot focused.
    await press('m', 'ArrowRight');
    await phone.page.waitForFunction(() => document.activeElement.dataset.id === 'spot-1');
    await press('Enter', 'ArrowRight', 'Enter', 'ArrowDown', 'Enter');
    await phone.page.waitForTimeout(settle);
    await phone.screenshot('keys-focus.png');
    const state = await phone.state();
    assert.deepEqual(markedSpots(state), [1, 2, 12]);
    // Tab walks on to START, where Space presses it.
    for (let i = 0; i < 20 && (await focused()) !== 'start'; ++i) await press('Tab');
    assert.equal(await focused(), 'start');
    await press(' ');
    const playing = await phone.waitFor('playing', {from});
    await phone.waitFor('game over', {from: playing, timeout: 60000});
    const keys = phone.lines
      .slice(from)
      .filter((line) => /^\d+ key /.test(line))
      .map((line) => line.split(' ')[2]);
    assert.deepEqual(keys, ['space', 'm', 'right']);
    // The spots and START, pressed on the page's mirror, are presses at their middles.
    const presses = phone.events(from).filter((e) => e.kind === 'press');
    assert.equal(presses.length, 4);
    await waitForStored(phone);
    const played = phone.record('saved');
    const count = (value) => (value === '-' ? 0 : Number(value));
    assert.equal(
      count(played.wins) + count(played.losses),
      count(first.wins) + count(first.losses) + 1,
      phone.tail(),
    );
    await phone.close();
  });
});

describe('leaving', () => {
  test('Escape is the Back key: it leaves the game screen', async () => {
    const phone = await browser.open(landscape);
    await phone.waitFor('first frame');
    await openGameScreen(phone);
    const from = phone.lines.length;
    await phone.page.keyboard.press('Escape');
    await phone.waitFor(/^\d+ back$/, {from});
    await phone.waitFor('screen GameStart', {from});
    await phone.page.waitForTimeout(settle);
    await phone.screenshot('after-back.png');
    await phone.close();
  });

  test('the exit button ends the game with a thanks screen; Play again starts anew', async () => {
    const phone = await browser.open(landscape);
    await phone.waitFor('first frame');
    await phone.tap(...exitApp);
    await phone.waitFor('ended');
    const ended = phone.page.locator('#ended');
    assert.ok(await ended.isVisible());
    assert.match(await ended.innerText(), /^Thanks for playing/);
    await phone.screenshot('ended.png');
    const from = phone.lines.length;
    await phone.page.locator('#play-again').tap();
    await phone.waitFor('first frame', {from});
    assert.ok(!(await ended.isVisible()));
    await phone.close();
  });
});
