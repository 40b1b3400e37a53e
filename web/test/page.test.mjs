// The page around the game in Debian's Chromium as a phone shows it: the canvas on the whole page,
// the turn-your-phone prompt, the loading line, touch and mouse presses reaching the game once
// each at their layout point, and sound after the first touch.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {landscape, layout, portrait, startBrowser} from './phone.mjs';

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

  test('canvas is the whole page at two pixels a point, the layout fills its height', async () => {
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
    const height = landscape.height;
    const width = (height * layout.width) / layout.height;
    assert.deepEqual(await phone.layoutBox(), {
      x: (landscape.width - width) / 2,
      y: 0,
      width,
      height,
    });
    const shown = await page.evaluate(() => ({
      scrollWidth: document.scrollingElement.scrollWidth,
      scrollHeight: document.scrollingElement.scrollHeight,
      loading: getComputedStyle(document.getElementById('loading')).display,
      rotate: getComputedStyle(document.getElementById('rotate')).display,
    }));
    assert.deepEqual(shown, {
      scrollWidth: landscape.width,
      scrollHeight: landscape.height,
      loading: 'none',
      rotate: 'none',
    });
    await phone.screenshot('lobby.png');
  });

  test('each tap or click is one press at its layout point; the surround takes none', async () => {
    // Points of the lobby where nothing can be pressed, so the screen stays as it is.
    const presses = [
      ['tap', 480, 100],
      ['tap', 40, 30],
      ['tap', 930, 400],
      ['click', 300, 500],
    ];
    for (const [how, x, y] of presses) {
      const from = phone.lines.length;
      if (how === 'tap') {
        await phone.tap(x, y);
      } else {
        const at = await phone.pagePoint(x, y);
        await phone.page.mouse.click(at.x, at.y);
      }
      await phone.waitFor(/^\d+ release$/, {from});
      await phone.page.waitForTimeout(echoWait);
      const seen = phone.events(from);
      assert.deepEqual(
        seen.map((e) => e.kind),
        ['press', 'release'],
        `${how} at ${x},${y}: ${JSON.stringify(seen)}`,
      );
      assert.ok(
        Math.abs(seen[0].x - x) <= pressTolerance && Math.abs(seen[0].y - y) <= pressTolerance,
        `${how} at ${x},${y} arrived at ${seen[0].x},${seen[0].y}`,
      );
    }
    const from = phone.lines.length;
    const box = await phone.layoutBox();
    await phone.page.touchscreen.tap(box.x / 2, landscape.height / 2);
    await phone.page.waitForTimeout(echoWait);
    assert.deepEqual(phone.events(from), []);
  });

  test('sound plays after the first touch', async () => {
    assert.equal(await phone.audioState(), 'running');
  });
});

describe('page around the game', () => {
  test('upright phone is asked to turn; the game stays laid out underneath', async () => {
    const phone = await browser.open(portrait);
    await phone.waitFor('first frame');
    const shown = await phone.page.evaluate(() => ({
      rotate: getComputedStyle(document.getElementById('rotate')).display,
      canvas: getComputedStyle(document.getElementById('canvas')).visibility,
      text: document.getElementById('rotate').innerText.trim(),
    }));
    assert.deepEqual(shown, {
      rotate: 'flex',
      canvas: 'hidden',
      text: 'Turn your phone sideways to play',
    });
    const box = await phone.page.locator('#canvas').boundingBox();
    assert.equal(box.width, portrait.width);
    await phone.screenshot('portrait.png');

    // Turned sideways, the game draws at the new size, pixel for pixel, on the whole page.
    await phone.page.setViewportSize(landscape);
    await phone.page.waitForTimeout(500);
    const turned = await phone.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const {visibility} = getComputedStyle(canvas);
      return {width: canvas.width, height: canvas.height, visibility};
    });
    assert.deepEqual(turned, {
      width: landscape.width * 2,
      height: landscape.height * 2,
      visibility: 'visible',
    });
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
    // Upright the turn screen shows; sideways again, a canvas SDL has just resized.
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
});
