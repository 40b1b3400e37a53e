// A device that asks for less motion (prefers-reduced-motion: reduce): the page's loading bar
// stands at each length without sliding, and the game starts with less motion, so its game
// screen at rest draws no frame at all (with motion the sign's chase draws one each beat).
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {landscape, startBrowser} from './phone.mjs';
import {countDrawnFrames} from './drawn_frames.mjs';
import {openGameScreen} from './play.mjs';

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

describe('less motion', () => {
  for (const [motion, transition, resting] of [
    ['reduce', '0s', (drawn) => drawn === 0],
    ['no-preference', '0.2s', (drawn) => drawn >= 3],
  ]) {
    test(`prefers-reduced-motion: ${motion}`, async () => {
      const phone = await browser.open(landscape, {open: false});
      await phone.page.emulateMedia({reducedMotion: motion});
      await phone.page.goto(browser.url);
      const slides = await phone.page.$eval(
        '#loading-fill',
        (e) => getComputedStyle(e).transitionDuration,
      );
      assert.equal(slides, transition);

      await phone.waitFor('first frame');
      await openGameScreen(phone);
      await phone.page.waitForTimeout(500); // the press's own frames
      await phone.page.evaluate(countDrawnFrames);
      await phone.page.waitForTimeout(2500);
      const drawn = await phone.page.evaluate(() => window.kenoDrawn);
      assert.ok(resting(drawn), `${drawn} frames drawn in 2.5 s of the game screen at rest`);
      await phone.close();
    });
  }
});
