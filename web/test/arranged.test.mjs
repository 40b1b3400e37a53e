// The game on each phone and tablet screen as a touch phone shows it: every control at least its
// size where it is drawn, a tap on each of the 80 spots marks that spot alone, a swipe that
// leaves the board and comes back marks the spots it crossed on the screen, and a whole game
// with the bonus played by touch; and a turn of the phone in the middle of a draw.
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {after, before, describe, test} from 'node:test';

import {
  boxIn,
  centre,
  comparePictures,
  fitLayout,
  markedSpots,
  keno,
  replayHeadless,
  setVisibility,
  startBrowser,
} from './phone.mjs';
import {bonusSeed, openGameScreen, playTopRow, waitForStored} from './play.mjs';

// Sizes in CSS pixels, at least: [width, height]. The cabinet shows the layout scaled whole, as
// before the arrangements: its boxes are the layout's at the fit's scale.
const wide = {arrangement: 'wide', control: [44, 40], spot: [46, 34]};
const tall = {arrangement: 'tall', control: [44, 44], spot: [34, 38]};
const cabinet = {arrangement: 'cabinet'};
const screens = [
  {width: 844, height: 390, pixelRatio: 2, ...wide, wholeGame: true},
  {width: 844, height: 390, pixelRatio: 3, ...wide},
  {width: 932, height: 430, pixelRatio: 2, ...wide},
  {width: 667, height: 375, pixelRatio: 2, ...wide, control: [44, 38], spot: [44, 32]},
  {width: 390, height: 844, pixelRatio: 2, ...tall, wholeGame: true},
  {width: 390, height: 844, pixelRatio: 3, ...tall},
  {width: 360, height: 780, pixelRatio: 2, ...tall},
  {width: 1180, height: 820, pixelRatio: 2, ...cabinet},
  {width: 1024, height: 768, pixelRatio: 2, ...cabinet, wholeGame: true},
];
// The share of the safe area's width (wide) or height (tall) the game takes, at least.
const leastShare = 0.95;
// A spot's drawn frame is where its box says, to this many device pixels.
const drawnTolerance = 1;

const controls = {
  lobby: ['De25', 'De50', 'De100', 'De200', 'De500', 'De1000', 'De2500', 'Music', 'Play'],
  game: [
    'QuickPick',
    'Erase',
    'SpeedPick',
    'OpenButtonLong',
    'BetOne',
    'BetMax',
    'StartRoll',
    'HomeButton',
    'FxAutoButton',
  ],
};
// Help, recall and statistics, and the settings.
const panelButtons = ['FxPanelOpenButton', [1, 2, 3, 5]];
const spots = Array.from({length: 80}, (_, i) => i + 1);

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

// Waits until the game has run the frame of the last release since line `from`.
async function settled(phone, from) {
  const at = await phone.waitFor(/^\d+ release$/, {from});
  const frame = Number(phone.lines[at].split(' ')[0]);
  await phone.page.waitForFunction((frame) => window.Module.frame() >= frame, frame);
}

// The boxes of the controls named, with `what` naming each, in a state the page reported.
function controlBoxes(state, names) {
  const named = names.map((name) => [name, boxIn(state, name)]);
  const [panel, numbers] = panelButtons;
  return [...named, ...numbers.map((k) => [`${panel} ${k}`, boxIn(state, panel, k)])];
}

// The size the screen's rule asks of a box, or, in the cabinet, the layout's box at the fit.
function checkSize(screen, what, box, least, object) {
  if (screen.arrangement === 'cabinet') {
    const scale = fitLayout(screen.width, screen.height).scale;
    const want = [object.w * scale, object.h * scale];
    assert.ok(
      Math.abs(box.w - want[0]) < 0.5 && Math.abs(box.h - want[1]) < 0.5,
      `${what}: ${box.w} x ${box.h}, not ${want[0]} x ${want[1]}`,
    );
    return;
  }
  assert.ok(
    box.w >= least[0] && box.h >= least[1],
    `${what}: ${box.w} x ${box.h}, less than ${least[0]} x ${least[1]}`,
  );
}

// The device pixels of the screenshot's rows and columns through a spot, from the page.
async function drawnEdges(page, pixelRatio, box, gap) {
  const shot = (await page.screenshot()).toString('base64');
  return page.evaluate(
    async ([shot, box, gap, ratio]) => {
      const bitmap = await createImageBitmap(
        await (await fetch('data:image/png;base64,' + shot)).blob(),
      );
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
      const same = (a, b) => a.every((c, i) => Math.abs(c - b[i]) <= 6);
      // From the gap's middle towards the spot, the first pixel not of the gap's colour.
      const walk = (x, y, dx, dy) => {
        const colour = at(x, y);
        for (let i = 0; i < 200; ++i, x += dx, y += dy) if (!same(at(x, y), colour)) return [x, y];
        return [NaN, NaN];
      };
      const [x, y] = [Math.floor(gap.x * ratio), Math.floor(gap.y * ratio)];
      return {left: walk(x, y, 1, 0)[0], top: walk(x, y, 0, 1)[1]};
    },
    [shot, box, gap, pixelRatio],
  );
}

for (const screen of screens) {
  const viewport = {width: screen.width, height: screen.height};
  const name = `${screen.width}x${screen.height} at ${screen.pixelRatio}`;
  describe(`${name}: ${screen.arrangement}`, () => {
    let phone;
    before(async () => {
      phone = await browser.open(viewport, {pixelRatio: screen.pixelRatio});
      await phone.waitFor('first frame');
    });
    after(async () => await phone?.close());

    test('every control is at least its size where it is drawn; the game fills the safe area', async () => {
      for (const [screenName, names] of Object.entries(controls)) {
        if (screenName === 'game') await openGameScreen(phone);
        const state = await phone.state();
        assert.equal(state.arrangement, screen.arrangement);
        for (const [what, box] of controlBoxes(state, names)) {
          const [n, k] = what.split(' ');
          const object = state.objects.find((o) => o.name === n && (!k || o.number === Number(k)));
          checkSize(screen, `${screenName} ${what}`, box, screen.control, object);
        }
        // The arrangement's space is the backdrop's box.
        const area = boxIn(state, 'Background');
        if (screen.arrangement === 'wide') assert.ok(area.w >= leastShare * screen.width);
        if (screen.arrangement === 'tall') assert.ok(area.h >= leastShare * screen.height);
      }
      const state = await phone.state();
      for (const k of spots) {
        const object = state.objects.find((o) => o.name === 'Normal' && o.number === k);
        checkSize(screen, `spot ${k}`, object.screenBox, screen.spot, object);
      }
      // Spot 23 as drawn: its frame's left and top edges, found from the gaps beside it.
      const box = boxIn(state, 'Normal', 23);
      const left = boxIn(state, 'Normal', 22);
      const above = boxIn(state, 'Normal', 13);
      const gap = {x: (left.x + left.w + box.x) / 2, y: (above.y + above.h + box.y) / 2};
      const drawn = await drawnEdges(phone.page, screen.pixelRatio, box, {
        x: gap.x,
        y: box.y + box.h * 0.75,
      });
      const drawnTop = await drawnEdges(phone.page, screen.pixelRatio, box, {
        x: box.x + box.w * 0.75,
        y: gap.y,
      });
      const ratio = screen.pixelRatio;
      assert.ok(
        Math.abs(drawn.left - box.x * ratio) <= drawnTolerance &&
          Math.abs(drawnTop.top - box.y * ratio) <= drawnTolerance,
        `spot 23 drawn from ${drawn.left}, ${drawnTop.top}; its box from ` +
          `${box.x * ratio}, ${box.y * ratio} (device pixels)`,
      );
      await phone.screenshot(`arranged-${screen.width}x${screen.height}@${ratio}.png`);
    });

    test('a tap at the middle of each spot marks that spot and no other', async () => {
      let state = await phone.state();
      assert.equal(state.screen, 'ClassicRoom');
      assert.deepEqual(markedSpots(state), []);
      // Spots are marked once there is a bet.
      const bet = phone.lines.length;
      await phone.tap('BetOne');
      await settled(phone, bet);
      state = await phone.state();
      assert.equal(state.bet, 1);
      let marked = [];
      for (const k of spots) {
        const from = phone.lines.length;
        const at = centre(boxIn(state, 'Normal', k));
        await phone.page.touchscreen.tap(at.x, at.y);
        await settled(phone, from);
        marked = [...marked, k];
        assert.deepEqual(markedSpots(await phone.state()), marked, `after a tap on spot ${k}`);
        if (marked.length === 10) {
          const erased = phone.lines.length;
          await phone.tap('Erase');
          await settled(phone, erased);
          marked = [];
          assert.deepEqual(markedSpots(await phone.state()), []);
        }
      }
    });

    test('a swipe that leaves the board and comes back marks the spots it crossed on screen', async () => {
      const state = await phone.state();
      const at = (k) => {
        const c = centre(boxIn(state, 'Normal', k));
        return [c.x, c.y];
      };
      const box = (k) => boxIn(state, 'Normal', k);
      // Wide and cabinet: out to the right of the top rows; tall: out below the bottom rows.
      let crossed;
      let way;
      if (screen.arrangement === 'tall') {
        crossed = [69, 79, 80, 70];
        const below = box(79).y + box(79).h + 12;
        way = [at(69), at(79), [at(79)[0], below], [at(80)[0], below], at(80), at(70)];
      } else {
        crossed = [9, 10, 20, 19];
        const right = box(10).x + box(10).w + 14;
        way = [at(9), at(10), [right, at(10)[1]], [right, at(20)[1]], at(20), at(19)];
      }
      const from = phone.lines.length;
      await phone.swipe(way);
      await settled(phone, from);
      assert.deepEqual(markedSpots(await phone.state()).sort(), [...crossed].sort());
      const erased = phone.lines.length;
      await phone.tap('Erase');
      await settled(phone, erased);
    });

    if (screen.wholeGame) {
      test('a whole game by touch, with the bonus', async () => {
        const from = phone.lines.length;
        await phone.page.goto(phone.url + `?seed=${bonusSeed}`);
        await phone.waitFor('first frame', {from});
        // The record kept from the tests above: the lobby first.
        await phone.waitFor('screen GameStart', {from});
        const before = phone.record('loaded', from);
        const playing = await playTopRow(phone);
        const bonus = await phone.waitFor('bonus', {from: playing, timeout: 60000});
        const bonusOver = await phone.waitFor('bonus over', {from: bonus, timeout: 120000});
        await phone.waitFor('game over', {from: bonusOver});
        await waitForStored(phone);
        const record = phone.record('saved');
        const count = (value) => (value === '-' ? 0 : Number(value));
        assert.equal(count(record.bonuses), count(before.bonuses) + 1);
        assert.equal(count(record.credit), (count(before.credit) || 5000) + 10);
      });
    }
  });
}

// The desktop program of the same tree, for replaying the page's journal.
describe('turning the phone', () => {
  test('wide to tall and back during a draw: no frame twice or skipped, the state as the journal gives it headless', async (t) => {
    if (!existsSync(keno)) return t.skip(`no ${keno} (cmake --build --preset debug)`);
    const phone = await browser.open({width: 844, height: 390}, {query: '?seed=10'});
    await phone.waitFor('first frame');
    await playTopRow(phone);
    const frames = [];
    const watch = setInterval(
      async () =>
        frames.push(await phone.page.evaluate(() => window.Module.frame()).catch(() => -1)),
      8,
    );
    await phone.page.waitForTimeout(500);
    await phone.page.setViewportSize({width: 390, height: 844});
    await phone.page.waitForTimeout(700);
    assert.equal((await phone.state()).arrangement, 'tall');
    await phone.page.setViewportSize({width: 844, height: 390});
    await phone.page.waitForTimeout(700);
    clearInterval(watch);
    await setVisibility(phone.page, 'hidden');
    await phone.page.waitForTimeout(200);
    const state = await phone.state();
    assert.equal(state.arrangement, 'wide');
    assert.ok(state.ispicking !== 0, 'the draw is still going');
    // The frame number never goes back (it may move on by several frames between two looks: the
    // logic catches up on the time a resize took); that none ran twice or was skipped shows in
    // the record, the same as the headless replay's of the same journal at the same frame.
    const seen = frames.filter((f) => f >= 0);
    assert.ok(seen.length > 10);
    for (let i = 1; i < seen.length; ++i) {
      assert.ok(seen[i] >= seen[i - 1], `${seen[i - 1]} then ${seen[i]}`);
    }
    // On the same screen as the page's now: the same objects in the same boxes.
    const replayed = await replayHeadless(phone, state.framesRun, '844x390');
    const {screenSize, safeArea, ...dumped} = state;
    assert.deepEqual(
      {screenSize, safeArea},
      {screenSize: {w: 844, h: 390}, safeArea: {left: 0, top: 0, right: 0, bottom: 0}},
    );
    assert.deepEqual(dumped, replayed);
    await phone.close();
  });
});

// The page draws through the window's loop, the headless picture straight through the look: the
// same journal must give the same picture, the panels' arrangements included.
describe('the page draws what the program draws', () => {
  test('upright, with the help open: the picture of the headless replay of the same journal', async (t) => {
    if (!existsSync(keno)) return t.skip(`no ${keno} (cmake --build --preset debug)`);
    const phone = await browser.open({width: 390, height: 844}, {query: '?seed=10'});
    await phone.waitFor('first frame');
    await phone.tap('FxPanelOpenButton', 2);
    await phone.page.waitForTimeout(500);
    await setVisibility(phone.page, 'hidden');
    await phone.page.waitForTimeout(200);
    const state = await phone.state();
    assert.ok(
      state.objects.some((o) => o.name === 'FxHelpPanel'),
      'the help is open',
    );
    const shot = await phone.page.screenshot();
    const reference = await replayHeadless(phone, state.framesRun, '390x844', {picture: true});
    const seen = await comparePictures(
      phone.page,
      shot,
      reference,
      {x: 0, y: 0, w: 0, h: 0},
      [],
      40,
    );
    assert.deepEqual(seen.size, seen.referenceSize);
    // WebGL filters the pictures' edges its own way (a few per cent of the pixels); a piece of
    // the card drawn elsewhere differs over a third of the screen.
    assert.ok(seen.wholeDifferent / seen.whole < 0.1, `${seen.wholeDifferent} of ${seen.whole}`);
    await phone.close();
  });
});
