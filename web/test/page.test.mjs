// The page around the game in Debian's Chromium as a phone shows it: the canvas on the whole page
// held either way, the loading line, touch and mouse presses reaching the game once each at
// their layout point, sound after the first touch, and a game that runs no frame unseen.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {playTopRow} from './play.mjs';
import {boxIn, landscape, portrait, setVisibility, startBrowser} from './phone.mjs';

// SDL reports whole CSS pixels; one of them spans 960 / 585 layout units on this phone.
const pressTolerance = 2;
// How long a second, wrongly doubled press is given to show up.
const echoWait = 300;
// The backdrop's night blue (art/cabinet_colours.h, kNight).
const night = [7, 11, 36];

// The colours of a screenshot of the page at `fractions` of its width and height.
async function screenColours(page, fractions) {
  const shot = (await page.screenshot()).toString('base64');
  return page.evaluate(
    async ([shot, fractions]) => {
      const picture = await fetch('data:image/png;base64,' + shot);
      const bitmap = await createImageBitmap(await picture.blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return fractions.map(([fx, fy]) => {
        const x = Math.min(bitmap.width - 1, Math.floor(fx * bitmap.width));
        const y = Math.min(bitmap.height - 1, Math.floor(fy * bitmap.height));
        return Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
      });
    },
    [shot, fractions],
  );
}

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

describe('landscape phone', () => {
  let phone;

  before(async () => {
    phone = await browser.open(landscape);
    await phone.waitFor('first frame');
  });
  after(async () => await phone.close());

  test('draws with WebGL and opens the sound', () => {
    // Not SDL's software fallback: the frame times measured here depend on it.
    assert.ok(phone.lines.includes('renderer opengles2'), phone.tail());
    assert.ok(phone.lines.includes('audio ok'), phone.tail());
  });

  test('canvas is the whole page at two pixels a point, the wide arrangement fills it', async () => {
    const {page} = phone;
    const box = await page.locator('#canvas').boundingBox();
    assert.deepEqual(
      {x: box.x, y: box.y, width: box.width, height: box.height},
      {x: 0, y: 0, ...landscape},
    );
    const pixels = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {width: canvas.width, height: canvas.height};
    });
    assert.deepEqual(pixels, {width: landscape.width * 2, height: landscape.height * 2});
    const state = await phone.state();
    assert.deepEqual(
      {
        arrangement: state.arrangement,
        screenSize: state.screenSize,
        backdrop: boxIn(state, 'Background'),
      },
      {
        arrangement: 'wide',
        screenSize: {w: landscape.width, h: landscape.height},
        backdrop: {x: 0, y: 0, w: landscape.width, h: landscape.height},
      },
    );
    const shown = await page.evaluate(() => ({
      scrollWidth: document.scrollingElement.scrollWidth,
      scrollHeight: document.scrollingElement.scrollHeight,
      loading: getComputedStyle(document.getElementById('loading')).display,
    }));
    assert.deepEqual(shown, {
      scrollWidth: landscape.width,
      scrollHeight: landscape.height,
      loading: 'none',
    });
    await phone.screenshot('lobby.png');
  });

  test('each tap or click is one press at the layout point of what is shown there', async () => {
    // The middles of three chips where the page shows them, and one off the middle: pressing
    // a chip only picks the denomination, so the lobby stays.
    const state = await phone.state();
    const presses = [
      ['tap', 'De25', 0.5],
      ['tap', 'De500', 0.5],
      ['click', 'De2500', 0.5],
      ['tap', 'De100', 0.2],
    ];
    for (const [how, name, along] of presses) {
      const o = state.objects.find((o) => o.name === name);
      const box = o.screenBox;
      const at = {x: box.x + box.w * along, y: box.y + box.h * along};
      const want = {x: o.x + o.w * along, y: o.y + o.h * along};
      const from = phone.lines.length;
      if (how === 'tap') await phone.page.touchscreen.tap(at.x, at.y);
      else await phone.page.mouse.click(at.x, at.y);
      await phone.waitFor(/^\d+ release$/, {from});
      await phone.page.waitForTimeout(echoWait);
      const seen = phone.events(from);
      assert.deepEqual(
        seen.map((e) => e.kind),
        ['press', 'release'],
        `${how} on ${name}: ${JSON.stringify(seen)}`,
      );
      assert.ok(
        Math.abs(seen[0].x - want.x) <= pressTolerance &&
          Math.abs(seen[0].y - want.y) <= pressTolerance,
        `${how} on ${name} at ${at.x},${at.y} arrived at ${seen[0].x},${seen[0].y}, not ` +
          `${want.x},${want.y}`,
      );
    }
  });

  test('sound plays after the first touch', async () => {
    assert.equal(await phone.audioState(), 'running');
  });
});

describe('page around the game', () => {
  test('an upright phone shows the game, nothing over it; turned, it draws at the new size', async () => {
    const phone = await browser.open(portrait);
    await phone.waitFor('first frame');
    // What a touch at each of these points of the page reaches.
    const points = [0.1, 0.5, 0.9].flatMap((f) => [
      [portrait.width / 2, portrait.height * f],
      [portrait.width * f, portrait.height / 2],
    ]);
    const reached = (at) =>
      phone.page.evaluate((at) => at.map(([x, y]) => document.elementFromPoint(x, y)?.id), at);
    assert.deepEqual(
      await reached(points),
      points.map(() => 'canvas'),
    );
    const upright = await phone.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {width: canvas.width, height: canvas.height, covered: window.Module.covered};
    });
    assert.deepEqual(upright, {
      width: portrait.width * 2,
      height: portrait.height * 2,
      covered: false,
    });
    await phone.screenshot('portrait.png');

    // Turned sideways, the game draws at the new size, pixel for pixel, on the whole page.
    await phone.page.setViewportSize(landscape);
    await phone.page.waitForTimeout(500);
    const turned = await phone.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {width: canvas.width, height: canvas.height};
    });
    assert.deepEqual(turned, {width: landscape.width * 2, height: landscape.height * 2});
    await phone.screenshot('turned.png');
    await phone.close();
  });

  test('before the first frame the page is the night blue of the backdrop, turned or not', async () => {
    // The save's lock never comes: the game waits before its first frame, its canvas made.
    const phone = await browser.open(landscape, {
      init: () => {
        navigator.locks.request = () => new Promise(() => {});
      },
    });
    await phone.waitFor('audio ok');
    await phone.page.waitForTimeout(300);
    assert.ok(!phone.lines.includes('first frame'), phone.tail());
    const grid = [0.02, 0.5, 0.98].flatMap((fy) =>
      [0.02, 0.25, 0.5, 0.75, 0.98].map((fx) => [fx, fy]),
    );
    const everywhere = grid.map(() => night);
    assert.deepEqual(await screenColours(phone.page, grid), everywhere);
    await phone.screenshot('before-first-frame.png');
    // Upright, then sideways again: a canvas SDL has just resized.
    await phone.page.setViewportSize(portrait);
    await phone.page.waitForTimeout(300);
    const around = [0.02, 0.98].flatMap((fy) => [0.02, 0.5, 0.98].map((fx) => [fx, fy]));
    assert.deepEqual(
      await screenColours(phone.page, around),
      around.map(() => night),
    );
    await phone.screenshot('portrait-before-first-frame.png');
    await phone.page.setViewportSize(landscape);
    await phone.page.waitForTimeout(500);
    assert.deepEqual(await screenColours(phone.page, grid), everywhere);
    await phone.close();
  });

  test('shows how much has loaded until the game runs', async () => {
    // About six seconds for the whole download.
    const phone = await browser.open(landscape, {throttle: 512 * 1024});
    await phone.page.waitForFunction(() =>
      /^Loading… [1-9][0-9]?%$/.test(document.getElementById('loading-text').textContent),
    );
    assert.ok(await phone.page.locator('#loading').isVisible());
    await phone.screenshot('loading.png');
    await phone.waitFor('first frame');
    await phone.page.waitForSelector('#loading', {state: 'hidden'});
    assert.equal(await phone.page.locator('#loading-text').textContent(), 'Loading… 100%');
    await phone.close();
  });

  test('says so when the game cannot be loaded', async () => {
    const phone = await browser.open(landscape, {
      route: {pattern: '**/index.wasm', handler: (route) => route.fulfill({status: 404})},
    });
    await phone.page.waitForFunction(() =>
      document.getElementById('loading-text').textContent.includes('could not start'),
    );
    assert.ok(await phone.page.locator('#loading').isVisible());
    await phone.close();
  });
});

describe('the address', () => {
  // Read as --seed and a journal's seed line are: a value that is no seed is not clamped or
  // wrapped into one, but ignored with a line saying so, and the clock seeds the game.
  for (const [given, shown] of [
    ['99999999999999999999999', '99999999999999999999999'],
    ['-5', '-5'],
    ['%1b%5B31m7', '\\x1b[31m7'],
  ]) {
    test(`plays on seeded by the clock with ?seed=${given}`, async () => {
      const phone = await browser.open(landscape, {query: `?seed=${given}`});
      await phone.waitFor('first frame');
      await phone.waitFor(
        `keno: ?seed=${shown} is not a whole number from 0 to 18446744073709551615; ` +
          'the clock seeds this game',
      );
      const seed = phone.lines.find((line) => line.startsWith('seed '));
      assert.ok(seed && seed !== 'seed 18446744073709551615', phone.tail());
      await phone.close();
    });
  }

  test('keeps the rest at a minute with ?rest=0', async () => {
    const phone = await browser.open(landscape, {query: '?rest=0'});
    await phone.waitFor('first frame');
    await phone.waitFor(
      'keno: ?rest=0 is not whole seconds from 1 to 3600; the idle motion rests after a minute',
    );
    await phone.close();
  });
});

// The game's frame number as the program gives it, a few times `apart` ms apart.
async function framesSeen(phone, times, apart) {
  const seen = [];
  for (let i = 0; i < times; ++i) {
    if (i) await phone.page.waitForTimeout(apart);
    seen.push(await phone.page.evaluate(() => window.Module.frame()));
  }
  return seen;
}

describe('no frame runs unseen', () => {
  // A draw runs a new frame at each step, so a frame number that stands still is a game that
  // waits. After the wait it goes on from the frame it stood at: the time unseen is not owed.
  const goesOnFrom = async (phone, stood) => {
    const [first, later] = await framesSeen(phone, 2, 300);
    assert.ok(first >= stood && first < stood + 15, `${stood} then ${first}`);
    assert.ok(later > first, `${first} then ${later}`);
  };

  test('a hidden page runs none, and goes on from the same frame once shown', async () => {
    const phone = await browser.open(landscape, {query: '?seed=10'});
    await phone.waitFor('first frame');
    await playTopRow(phone);
    await setVisibility(phone.page, 'hidden');
    const hidden = await framesSeen(phone, 4, 300);
    assert.deepEqual(
      hidden,
      hidden.map(() => hidden[0]),
    );
    await setVisibility(phone.page, 'visible');
    await goesOnFrom(phone, hidden[0]);
    await phone.close();
  });

  test('a screen of the page over the game stops it: a finger held under it is let go', async () => {
    const phone = await browser.open(landscape, {query: '?seed=10'});
    await phone.waitFor('first frame');
    await playTopRow(phone);
    const cdp = await phone.context.newCDPSession(phone.page);
    // On spot 35, in the board's middle.
    const box = await phone.box('Normal', 35);
    const at = {x: box.x + box.w / 2, y: box.y + box.h / 2};
    const down = phone.lines.length;
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [at]});
    await phone.waitFor(/^\d+ press /, {from: down});
    await phone.page.evaluate(() => window.Module.showScreen('elsewhere', true));
    const covered = await framesSeen(phone, 4, 300);
    assert.deepEqual(
      covered,
      covered.map(() => covered[0]),
    );
    const from = phone.lines.length;
    await phone.page.evaluate(() => window.Module.showScreen('elsewhere', false));
    await goesOnFrom(phone, covered[0]);
    const [release] = phone.events(from);
    assert.deepEqual(release && [release.kind, release.frame], ['release', covered[0] + 1]);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await phone.close();
  });

  test('the failure message over a running game stops it', async () => {
    const phone = await browser.open(landscape, {query: '?seed=10'});
    await phone.waitFor('first frame');
    await playTopRow(phone);
    await phone.page.evaluate(() => window.dispatchEvent(new ErrorEvent('error')));
    assert.match(await phone.page.locator('#loading').innerText(), /could not start/);
    const covered = await framesSeen(phone, 4, 300);
    assert.deepEqual(
      covered,
      covered.map(() => covered[0]),
    );
    await phone.close();
  });
});
