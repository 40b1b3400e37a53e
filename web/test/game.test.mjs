// Whole games played by touch on a phone in Debian's Chromium: Play, BetMax, a swipe across ten
// spots and START; the save file kept in the browser's storage across a reload; the free-play
// bonus; the Back key and the exit button.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {landscape, startBrowser} from './phone.mjs';

// Centres of the buttons in the layout.
const play = [480, 468];
const betMax = [679, 602];
const start = [803, 602];
const exitApp = [872, 576];
// A swipe through spots 1 to 10, the top row, passing over each spot's centre.
const topRow = Array.from({length: 10}, (_, c) => [314 + 65 * c, 153]);
const swipeTopRow = [topRow[0], ...topRow.slice(1).flatMap(([x, y]) => [[x - 32, y], [x, y]])];
// Seeds found with `keno --headless --seed N --replay J --dump-state`, J playing the moves above:
// the game of the first wins 5 dollars without the bonus, that of the second starts the bonus
// and ends on 5010. The browser must play the same games.
const plainSeed = 10;
const bonusSeed = 34;
// A moment for the last frame of a screen to show before its screenshot.
const settle = 400;

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

// From the lobby: the game screen, a bet of 10 and ten spots marked by one swipe, then START.
async function playTopRow(phone) {
  await openGameScreen(phone);
  let from = phone.lines.length;
  await phone.tap(...betMax);
  await phone.waitFor(/^\d+ release$/, {from});
  from = phone.lines.length;
  await phone.swipe(swipeTopRow);
  await phone.waitFor(/^\d+ release$/, {from});
  await phone.tap(...start);
  return phone.waitFor('playing', {from});
}

async function openGameScreen(phone) {
  const from = phone.lines.length;
  await phone.tap(...play);
  await phone.waitFor('screen ClassicRoom', {from});
}

// The browser's storage has every save once the copy that follows the last one is done.
async function waitForStored(phone) {
  const lastSave = phone.lines.findLastIndex((line) => line.startsWith('saved '));
  await phone.waitFor('stored', {from: lastSave});
}

describe('a game played by touch', () => {
  let phone;
  let first;  // the record as the page first loaded it
  let played;  // the record after the game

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
    assert.ok(events.filter((kind) => kind === 'move').length >= swipeTopRow.length - 1);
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
    await phone.screenshot('reloaded.png');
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
