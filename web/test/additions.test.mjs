// The additions on a touch phone held upright: their controls are fingertips where they are
// drawn, SETTINGS and HOT / COLD open by touch, and an autoplay at instant turbo, started by
// touch, plays its games with no START of the player's, stops at the free-play bonus the sixth
// game of this seed starts (the stop is on by default) and replays headless to the same state.
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {after, before, describe, test} from 'node:test';

import {keno, replayHeadless, startBrowser} from './phone.mjs';
import {openGameScreen, plainSeed, readyTopRow} from './play.mjs';

const settings = ['FxPanelOpenButton', 5];
const auto = ['FxAutoButton'];
const shown = (state, name) => state.objects.some((o) => o.name === name && o.visible);
const played = (state) => state.wins + state.losses;

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

describe('the additions upright', () => {
  test('settings and hot and cold open by touch; autoplay at instant turbo replays headless', async (t) => {
    if (!existsSync(keno)) return t.skip(`no ${keno} (cmake --build --preset debug)`);
    const phone = await browser.open({width: 390, height: 844}, {query: `?seed=${plainSeed}`});
    await phone.waitFor('first frame');
    await openGameScreen(phone);
    for (const [name, number] of [settings, auto]) {
      const box = await phone.box(name, number);
      assert.ok(box.w >= 44 && box.h >= 44, `${name}: ${box.w} x ${box.h}`);
    }

    await phone.tap(...settings);
    await phone.page.waitForFunction(() =>
      window.Module.arrangement().objects.some((o) => o.name === 'FxSettingsPanel'),
    );
    await phone.tap(...settings); // pressed again, it closes its panel
    await phone.page.keyboard.press('o');
    await phone.page.waitForFunction(() =>
      window.Module.arrangement().objects.some((o) => o.name === 'FxHotColdPanel'),
    );
    await phone.page.keyboard.press('Escape');
    await phone.page.waitForFunction(
      () => !window.Module.arrangement().objects.some((o) => o.name.endsWith('Panel')),
    );

    await readyTopRow(phone);
    for (let i = 0; i < 3; ++i) await phone.page.keyboard.press('t'); // 2x, 4x, instant
    await phone.tap(...auto);
    await phone.page.waitForFunction(() =>
      window.Module.arrangement().objects.some((o) => o.name === 'FxAutoplayPanel'),
    );
    const before = played(await phone.state());
    const pressesBefore = phone.events().filter((e) => e.kind === 'press').length;
    await phone.page.keyboard.press('Enter'); // START AUTOPLAY, ten games chosen
    await phone.page.waitForFunction(
      (want) => {
        const s = window.Module.arrangement();
        const lit = s.objects.find((o) => o.name === 'FxAutoButton').frame === 1;
        return s.wins + s.losses >= want && s.ispicking === 0 && !lit;
      },
      before + 6,
      {timeout: 60000},
    );
    await phone.page.waitForTimeout(300);
    const state = await phone.state();
    assert.equal(played(state), before + 6);
    assert.equal(state.bonuses, 1);
    assert.ok(!shown(state, 'FxAutoplayPanel'));
    assert.equal(phone.events().filter((e) => e.kind === 'press').length, pressesBefore);

    const headless = await replayHeadless(phone, state.framesRun, '390x844');
    for (const key of ['credit', 'wins', 'losses', 'overall', 'bestwin', 'screen'])
      assert.deepEqual(headless[key], state[key], key);
    assert.deepEqual(headless.z, state.z);
    await phone.close();
  });
});
