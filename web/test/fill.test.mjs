// The page fills screens of every shape: the canvas is the whole page, the arrangement fills the
// safe area (the cabinet's layout fitted and centred in it), and the screen's backdrop goes on
// to the page's edges (under a notch too). The screenshots are compared with the window's own
// pictures of the same screens and arrangements (tests/render/reference/), and a touch beside
// the arrangement presses nothing.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before, describe, test} from 'node:test';

import {boxIn, comparePictures, landscape, startBrowser, tablet} from './phone.mjs';

const references = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  '..',
  '..',
  'tests',
  'render',
  'reference',
);
// A channel further off than this counts a pixel as different. Around the layout the page and
// the window paint the same pixels; inside it WebGL places and filters the pictures a little
// differently from the window's software renderer, along their edges.
const channelTolerance = 40;
const mostDifferentAround = 0.002;
const mostDifferentWhole = 0.1;
// The darkest colour of the backdrop's night is (7, 11, 36); the bars it replaces were black.
const leastBackdropBlue = 30;
const echoWait = 300;

// The sideways phone shows the wide arrangement, whose reference is drawn at two pixels a CSS
// pixel and fills the page; no arranged reference has a notch, so that screen is checked around
// its safe area only; the tablet shows the cabinet with the surround above and below it.
const screens = [
  {
    what: 'a phone held sideways (19.5:9)',
    viewport: landscape,
    pixelRatio: 2,
    arrangement: 'wide',
    reference: 'wide-lobby',
  },
  {
    what: 'a phone with a notch on the left and a home bar',
    viewport: landscape,
    pixelRatio: 1,
    arrangement: 'wide',
    safeArea: {left: 47, top: 0, right: 47, bottom: 21},
  },
  {
    what: 'a 4:3 tablet',
    viewport: tablet,
    pixelRatio: 1,
    arrangement: 'cabinet',
    reference: 'fill-tablet-game',
    gameScreen: true,
  },
];

function insideLayout(fit, x, y) {
  return x >= fit.x && x < fit.x + fit.w && y >= fit.y && y < fit.y + fit.h;
}

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

for (const screen of screens) {
  describe(screen.what, () => {
    let phone;
    let fit;

    before(async () => {
      // At the reference picture's pixels a CSS pixel.
      const {pixelRatio, safeArea} = screen;
      phone = await browser.open(screen.viewport, {pixelRatio, safeArea});
      await phone.waitFor('first frame');
      const state = await phone.state();
      assert.equal(state.arrangement, screen.arrangement);
      // The backdrop's box is the whole arrangement's.
      fit = boxIn(state, 'Background');
    });
    after(async () => await phone?.close());

    test('the canvas is the whole page', async () => {
      const canvas = await phone.page.evaluate(() => {
        const c = document.getElementById('canvas');
        const r = c.getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height, pixels: [c.width, c.height]};
      });
      const {width, height} = screen.viewport;
      const pixels = [width * screen.pixelRatio, height * screen.pixelRatio];
      assert.deepEqual(canvas, {x: 0, y: 0, width, height, pixels});
    });

    test('a touch beside the layout presses nothing', async () => {
      const {width, height} = screen.viewport;
      // The middles of the bands beside the layout (in a notch, above or below), and the page's
      // corners: those of them that are off the layout.
      const beside = [
        [Math.floor(fit.x / 2), Math.floor(height / 2)],
        [Math.floor((fit.x + fit.w + width) / 2), Math.floor(height / 2)],
        [Math.floor(width / 2), Math.floor(fit.y / 2)],
        [Math.floor(width / 2), Math.floor((fit.y + fit.h + height) / 2)],
        [2, 2],
        [width - 2, height - 2],
      ].filter(([x, y]) => x < width && y < height && !insideLayout(fit, x, y));
      // The wide arrangement fills a phone without a notch.
      if (!screen.safeArea && screen.arrangement === 'wide') return assert.equal(beside.length, 0);
      assert.ok(beside.length >= 3, JSON.stringify(beside));
      const from = phone.lines.length;
      for (const [x, y] of beside) await phone.page.touchscreen.tap(x, y);
      await phone.page.waitForTimeout(echoWait);
      assert.deepEqual(phone.events(from), [], `taps at ${JSON.stringify(beside)}`);
      assert.ok(!phone.lines.slice(from).some((l) => l.startsWith('screen ')), phone.tail());
    });

    test('shows the backdrop continued to the page edges, as the window draws it', async () => {
      if (screen.gameScreen) {
        const from = phone.lines.length;
        await phone.tap('Play');
        await phone.waitFor('screen ClassicRoom', {from});
        const [press] = phone.events(from);
        assert.ok(
          Math.abs(press.x - 480) <= 2 && Math.abs(press.y - 468) <= 2,
          JSON.stringify(press),
        );
      }
      await phone.page.waitForTimeout(echoWait);
      const name = screen.reference ?? 'fill-notch-lobby';
      const shot = await phone.screenshot(`${name}.png`);
      const {width, height} = screen.viewport;
      const density = screen.pixelRatio;
      const edges = [
        [0, 0],
        [Math.floor(width / 2), 0],
        [width - 1, 0],
        [0, Math.floor(height / 2)],
        [width - 1, Math.floor(height / 2)],
        [0, height - 1],
        [Math.floor(width / 2), height - 1],
        [width - 1, height - 1],
      ]
        .filter(([x, y]) => !insideLayout(fit, x, y))
        .map(([x, y]) => [x * density, y * density]);
      // Without a reference, the shot against itself: only the colours at the edges count.
      const reference = screen.reference
        ? readFileSync(path.join(references, screen.reference + '.png'))
        : shot;
      const inPixels = Object.fromEntries(Object.entries(fit).map(([k, v]) => [k, v * density]));
      const seen = await comparePictures(
        phone.page,
        shot,
        reference,
        inPixels,
        edges,
        channelTolerance,
      );
      assert.deepEqual(seen.size, seen.referenceSize);
      if (screen.safeArea) assert.ok(edges.length > 0, 'no edge beside the safe area');
      for (const [k, [r, g, b]] of seen.samples.entries()) {
        assert.ok(
          b >= leastBackdropBlue,
          `the page at ${edges[k]} is (${r}, ${g}, ${b}): not the backdrop`,
        );
      }
      // The cabinet leaves a surround; the wide arrangement fills the page's safe area.
      assert.equal(seen.around > 0, screen.arrangement === 'cabinet' || !!screen.safeArea);
      assert.ok(
        seen.aroundDifferent <= mostDifferentAround * seen.around,
        `${seen.aroundDifferent} of the ${seen.around} pixels around the layout differ from ` +
          `${name}.png`,
      );
      assert.ok(
        seen.wholeDifferent <= mostDifferentWhole * seen.whole,
        `${seen.wholeDifferent} of the ${seen.whole} pixels differ from ${name}.png`,
      );
    });
  });
}

test('the arrangement follows the page to another shape, at the screen pixel density', async () => {
  const phone = await browser.open(landscape);
  await phone.waitFor('first frame');
  const shapes = [
    [tablet, 'cabinet'],
    [{width: 1111, height: 517}, 'wide'],
    [{width: 390, height: 844}, 'tall'],
    [landscape, 'wide'],
  ];
  for (const [viewport, arrangement] of shapes) {
    await phone.page.setViewportSize(viewport);
    await phone.page.waitForTimeout(echoWait);
    const pixels = await phone.page.evaluate(() => [
      document.getElementById('canvas').width,
      document.getElementById('canvas').height,
    ]);
    assert.deepEqual(pixels, [viewport.width * 2, viewport.height * 2]);
    assert.equal((await phone.state()).arrangement, arrangement);
    // Play, where the new arrangement shows it.
    const from = phone.lines.length;
    await phone.tap('Play');
    await phone.waitFor(/^\d+ release$/, {from});
    const [press] = phone.events(from);
    assert.ok(Math.abs(press.x - 480) <= 2 && Math.abs(press.y - 468) <= 2, JSON.stringify(press));
    await phone.waitFor('screen ClassicRoom', {from});
    const back = phone.lines.length;
    await phone.page.keyboard.press('Escape');
    await phone.waitFor('screen GameStart', {from: back});
  }
  await phone.close();
});
