// A phone left untouched: once its rest is due (after 5 s here, `?rest=5`; a minute by default)
// the lobby's idle motion (the sign's chase) rests and the page draws only the rules' own
// motion, the ticker's lines every 3 s; a tap wakes it. About 20 s.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {framesDrawnIn} from './drawn_frames.mjs';
import {landscape, startBrowser} from './phone.mjs';

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

test('the lobby rests when untouched and a tap wakes it', async () => {
  const phone = await browser.open(landscape, {query: '?rest=5'});
  await phone.waitFor('first frame');
  const started = Date.now();
  const moving = await framesDrawnIn(phone, 3000);
  assert.ok(moving >= 4, `${moving} frames drawn in 3 s of the lobby with its chase`);
  await phone.page.waitForTimeout(Math.max(0, 6000 - (Date.now() - started)));
  const resting = await framesDrawnIn(phone, 10000);
  assert.ok(resting <= 5, `${resting} frames drawn in 10 s of the lobby at rest`);
  await phone.page.touchscreen.tap(3, 3); // the page's corner, where no control stands
  const woken = await framesDrawnIn(phone, 3000);
  assert.ok(woken >= 4, `${woken} frames drawn in 3 s after the tap`);
  await phone.close();
});
