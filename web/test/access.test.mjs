// The game for assistive technology on a phone held upright: axe-core finds nothing wrong in any
// state of a whole game (the lobby, the marking, a draw, the free-play bonus, each panel, the ad
// overlay), the accessibility tree holds every control the program describes with its name and
// state, a whole game with its bonus is played through that tree alone and is the game the same
// presses make by touch, the live region says every ball of a draw at each speed, and the
// keyboard reaches every control from the canvas without Space ever being START there.
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {createRequire} from 'node:module';
import {after, before, describe, test} from 'node:test';
import {isDeepStrictEqual} from 'node:util';

import {accessibilityTree, treeButtons} from './access_tree.mjs';
import {centre, keno, portrait, replayHeadless, startBrowser} from './phone.mjs';
import {bonusSeed, plainSeed, topRow, waitForStored} from './play.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const screenSize = `${portrait.width}x${portrait.height}`;

let browser;
before(async () => (browser = await startBrowser()));
after(async () => await browser?.close());

const mirrorOf = (phone) => phone.page.evaluate(() => window.Module.mirror());

// Waits for the page's mirror to show what `ready` asks of the program's description.
async function mirrorShows(phone, ready, arg, timeout = 60000) {
  await phone.page.waitForFunction(ready, arg, {timeout, polling: 50});
  // The page reads it at its next animation frame.
  await phone.page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => setTimeout(done))),
  );
}

// axe-core's violations on the page now, each as "rule: the elements".
async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({path: axePath});
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {resultTypes: ['violations']});
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
  });
}

// What a control of the program's description must be in the tree: {name, disabled, pressed}.
const wanted = (item, name = item.name) => ({
  name,
  disabled: item.enabled === false,
  pressed: item.role === 'toggle' || 'number' in item ? String(!!item.pressed) : undefined,
});

// The tree holds every control (and spot) the program describes now, with its name and state;
// under an open panel only the panel's own controls are in reach.
async function checkTree(phone, what) {
  // The page shows the mirror at most a few frames after the program reads it: while the game
  // moves, the two are compared again until they meet.
  let mirror, want, seen;
  for (let attempt = 0; attempt < 40; ++attempt) {
    mirror = await mirrorOf(phone);
    want = mirror.panel
      ? mirror.panel.controls.map((c) => wanted(c))
      : [
          ...mirror.controls.map((c) => wanted(c)),
          ...(mirror.board?.spots ?? []).map((s) => wanted(s, s.label)),
        ];
    seen = (await treeButtons(phone.page)).map(({name, disabled, pressed}) => ({
      name,
      disabled,
      pressed,
    }));
    if (isDeepStrictEqual(seen, want)) break;
    await phone.page.waitForTimeout(50);
  }
  assert.deepEqual(seen, want, `the tree's buttons ${what}`);
  const tree = await accessibilityTree(phone.page);
  if (mirror.panel) {
    const dialog = tree.find((n) => n.role === 'dialog');
    assert.equal(dialog?.name, mirror.panel.title, `the panel's dialog ${what}`);
    assert.equal(dialog.properties.modal, true);
  }
  if (mirror.board && !mirror.panel) {
    assert.ok(tree.some((n) => n.role === 'grid' && n.name === 'Board'));
  }
}

// Checks one state: no violation, and the tree as the program describes it.
async function checkState(phone, what) {
  assert.deepEqual(await axeViolations(phone.page), [], `axe-core ${what}`);
  await checkTree(phone, what);
}

// The nodes of Chromium's accessibility tree with this role and exact name, ignored ones left out.
async function treeNodes(cdp, role, name) {
  const {root} = await cdp.send('DOM.getDocument', {depth: 0});
  const {nodes} = await cdp.send('Accessibility.queryAXTree', {
    backendNodeId: root.backendNodeId,
    accessibleName: name,
    role,
  });
  return nodes.filter((n) => !n.ignored);
}

// Whether the accessibility tree holds exactly one such node.
async function inTree(page, role, name) {
  const cdp = await page.context().newCDPSession(page);
  try {
    return (await treeNodes(cdp, role, name)).length === 1;
  } finally {
    await cdp.detach();
  }
}

// Presses what the accessibility tree names so, as a screen reader's activation does: found by
// role and exact name in Chromium's tree, then clicked as that node's element.
async function pressInTree(page, role, name) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const found = await treeNodes(cdp, role, name);
    assert.equal(found.length, 1, `${found.length} ${role} "${name}" in the tree`);
    const {object} = await cdp.send('DOM.resolveNode', {backendNodeId: found[0].backendDOMNodeId});
    await cdp.send('Runtime.callFunctionOn', {
      objectId: object.objectId,
      functionDeclaration: 'function () { this.click(); }',
    });
  } finally {
    await cdp.detach();
  }
}

// The name the program gives its control `id` now.
async function nameOf(phone, id) {
  const mirror = await mirrorOf(phone);
  const all = [...mirror.controls, ...(mirror.panel?.controls ?? [])];
  const found = all.find((c) => c.id === id);
  assert.ok(found, `no control ${id}`);
  return found.name;
}

// Presses, through the tree, the control the program names `id`, then waits for its frame.
async function pressControl(phone, id) {
  const from = phone.lines.length;
  // A name that changes as the game moves (AUTO's games left) may reach the tree a few frames
  // after the program says it.
  for (let attempt = 0; ; ++attempt) {
    const name = await nameOf(phone, id);
    if (attempt === 20 || (await inTree(phone.page, 'button', name))) {
      await pressInTree(phone.page, 'button', name);
      break;
    }
    await phone.page.waitForTimeout(50);
  }
  await phone.waitFor(/^\d+ release$/, {from});
}

const spotLabel = async (phone, k) =>
  (await mirrorOf(phone)).board.spots.find((s) => s.number === k).label;

// On the game screen, through the tree: BET MAX and the top row marked.
async function readyByTree(phone) {
  await pressControl(phone, 'bet-max');
  for (const k of topRow) {
    const from = phone.lines.length;
    await pressInTree(phone.page, 'button', await spotLabel(phone, k));
    await phone.waitFor(/^\d+ release$/, {from});
  }
  await mirrorShows(phone, () => window.Module.mirror().board.spots[9].pressed);
}

describe('a whole game through the accessibility tree', () => {
  test('PLAY, BET MAX, ten spots and START by the tree, the bonus too, clean at each state; the same game as by touch', async (t) => {
    const phone = await browser.open(portrait, {query: `?seed=${bonusSeed}`});
    await phone.waitFor('first frame');
    await mirrorShows(phone, () => window.Module.mirror()?.screen === 'lobby');
    await checkState(phone, 'in the lobby');

    let from = phone.lines.length;
    await pressInTree(phone.page, 'button', 'PLAY');
    await phone.waitFor('screen ClassicRoom', {from});
    await mirrorShows(phone, () => window.Module.mirror()?.board);
    await readyByTree(phone);
    await checkState(phone, 'with ten spots marked');
    // Each mirrored spot stands where the game draws that spot.
    const drawn = (await phone.state()).objects.filter((o) => o.name === 'Normal' && o.visible);
    const placed = await phone.page.evaluate(() =>
      [...document.querySelectorAll('#mirror-board button')].map((b) => {
        const r = b.getBoundingClientRect();
        return [b.dataset.id, {x: r.x, y: r.y, w: r.width, h: r.height}];
      }),
    );
    assert.equal(placed.length, 80);
    for (const [id, box] of placed) {
      const at = drawn.find((o) => `spot-${o.number}` === id).screenBox;
      for (const k of ['x', 'y', 'w', 'h'])
        assert.ok(Math.abs(box[k] - at[k]) < 0.5, `${id} ${k}: ${box[k]}, drawn at ${at[k]}`);
    }

    from = phone.lines.length;
    await pressControl(phone, 'start');
    const playing = await phone.waitFor('playing', {from});
    await mirrorShows(phone, () =>
      window.Module.mirror().board.spots.some((s) => s.state === 'hit'),
    );
    await checkState(phone, 'during the draw');
    // The rest at turbo 4x (T twice, on the focused mirrored control, which passes the game's
    // keys on): the same games in a quarter of the time.
    await phone.page.focus('#mirror button[data-id="home"]');
    for (let i = 0; i < 2; ++i) {
      const at = phone.lines.length;
      await phone.page.keyboard.press('t');
      await phone.waitFor(/^\d+ key t$/, {from: at});
    }
    const bonus = await phone.waitFor('bonus', {from: playing, timeout: 60000});
    await phone.page.waitForTimeout(3000);
    await checkState(phone, 'during the bonus');
    await phone.waitFor('bonus over', {from: bonus, timeout: 120000});
    await phone.waitFor('game over', {from: bonus, timeout: 30000});
    await waitForStored(phone);
    const byTree = phone.record('saved');
    assert.equal(byTree.bonuses, '1');
    assert.equal(byTree.credit, '5010');

    // The same presses by touch, on a phone of its own: the same record.
    const touched = await browser.open(portrait, {query: `?seed=${bonusSeed}`});
    await touched.waitFor('first frame');
    const tap = async (name, number) => {
      const at = touched.lines.length;
      await touched.tap(name, number);
      await touched.waitFor(/^\d+ release$/, {from: at});
    };
    await tap('Play');
    await touched.waitFor('screen ClassicRoom');
    await tap('BetMax');
    for (const k of topRow) await tap('Normal', k);
    // Turbo at 4x by the keys on the game itself (T twice): the same games in a quarter of the
    // time.
    await touched.page.focus('#canvas');
    for (let i = 0; i < 2; ++i) {
      const at = touched.lines.length;
      await touched.page.keyboard.press('t');
      await touched.waitFor(/^\d+ key t$/, {from: at});
    }
    await tap('StartRoll');
    await touched.waitFor('bonus over', {timeout: 180000});
    await touched.waitFor('game over', {timeout: 30000});
    await waitForStored(touched);
    assert.deepEqual(byTree, touched.record('saved'));
    await touched.close();

    // The tree's presses are journaled as touches: the journal replays headless to this state.
    if (!existsSync(keno)) {
      await phone.close();
      return t.skip(`no ${keno} (cmake --build --preset debug)`);
    }
    const state = await phone.state();
    const headless = await replayHeadless(phone, state.framesRun, screenSize);
    for (const key of ['credit', 'wins', 'losses', 'bonuses', 'n', 'z', 'screen'])
      assert.deepEqual(headless[key], state[key], key);
    await phone.close();
  });
});

describe('the panels and the ad overlay', () => {
  let phone;
  before(async () => {
    phone = await browser.open(portrait, {query: `?seed=${plainSeed}`});
    await phone.waitFor('first frame');
    await mirrorShows(phone, () => window.Module.mirror()?.screen === 'lobby');
  });
  after(async () => await phone?.close());

  // Each panel's opening control on the game screen, by the program's id.
  for (const opener of ['help', 'recall', 'stats', 'settings', 'auto']) {
    test(`the ${opener} panel is a clean dialog, opened and closed through the tree`, async () => {
      if ((await mirrorOf(phone)).screen === 'lobby') {
        await pressInTree(phone.page, 'button', 'PLAY');
        await mirrorShows(phone, () => window.Module.mirror()?.board);
      }
      // Autoplay wants a ticket and a bet.
      if (opener === 'auto') await readyByTree(phone);
      await pressControl(phone, opener);
      await mirrorShows(phone, () => window.Module.mirror().panel);
      const panel = (await mirrorOf(phone)).panel;
      await checkState(phone, `in the ${opener} panel`);
      const focused = await phone.page.evaluate(() => document.activeElement.dataset.id);
      assert.equal(focused, panel.close);
      await pressControl(phone, panel.close);
      await mirrorShows(phone, () => !window.Module.mirror().panel);
      const back = await phone.page.evaluate(() => document.activeElement.dataset.id);
      assert.equal(back, opener);
    });
  }

  test('the hot and cold numbers, from the statistics, are a clean dialog', async () => {
    await pressControl(phone, 'stats');
    await mirrorShows(phone, () => window.Module.mirror().panel);
    const hotCold = (await mirrorOf(phone)).panel.controls.find((c) => /HOT/i.test(c.name));
    assert.ok(hotCold, 'the statistics panel has its HOT / COLD button');
    await pressControl(phone, hotCold.id);
    await mirrorShows(phone, () => window.Module.mirror().panel?.id === 'hot-cold');
    await checkState(phone, 'in the hot and cold panel');
    await phone.page.keyboard.press('Escape');
    await mirrorShows(phone, () => !window.Module.mirror().panel);
  });

  test('the ad overlay, after the twelfth losing game, and its interstitial are clean and close through the tree', async () => {
    // With the ticket and bet above, autoplay at instant turbo, run again as often as it stops,
    // until the ad overlay is up.
    await phone.page.evaluate(() => window.Module.mirrorKey('t'));
    await phone.page.evaluate(() => window.Module.mirrorKey('t'));
    await phone.page.evaluate(() => window.Module.mirrorKey('t'));
    const adUp = () =>
      window.Module.mirror().controls.some((c) => c.id === 'ad-continue' && c.enabled);
    const deadline = Date.now() + 150000;
    while (!(await phone.page.evaluate(adUp))) {
      assert.ok(Date.now() < deadline, 'no ad overlay');
      const mirror = await mirrorOf(phone);
      const auto = mirror.controls.find((c) => c.id === 'auto');
      // A run under way lights AUTO (and AUTO again would stop it).
      const resting = await phone.page.evaluate(() => {
        const state = window.Module.arrangement();
        const lit = state.objects.find((o) => o.name === 'FxAutoButton')?.frame === 1;
        return !state.ispicking && !state.bonusauto && !lit;
      });
      if (!mirror.panel && auto?.enabled && resting) {
        await pressControl(phone, 'auto');
        await mirrorShows(phone, () => window.Module.mirror().panel);
        const go = (await mirrorOf(phone)).panel.controls.find((c) =>
          /START AUTOPLAY/.test(c.name),
        );
        await pressControl(phone, go.id);
      }
      await phone.page.waitForTimeout(500);
    }
    await mirrorShows(phone, adUp);
    await checkState(phone, 'under the ad overlay');
    // Continue brings the interstitial, whose one control closes it.
    await pressControl(phone, 'ad-continue');
    const closeUp = () => window.Module.mirror().controls.some((c) => c.id === 'ad-close');
    await mirrorShows(phone, closeUp);
    await checkState(phone, 'under the interstitial');
    await pressControl(phone, 'ad-close');
    await mirrorShows(
      phone,
      () => !window.Module.mirror().controls.some((c) => c.id.startsWith('ad-')),
    );
  });
});

// The live region's updates from now on, kept by the page in `window.heard`.
function listen(page) {
  return page.evaluate(() => {
    const live = document.getElementById('mirror-live');
    window.heard = [];
    window.hearing ??= new MutationObserver(() => window.heard.push(live.textContent));
    window.hearing.observe(live, {childList: true});
  });
}

// The numbers the ball lines of `texts` name, in order.
const ballsHeard = (texts) =>
  texts.flatMap((text) =>
    [...text.matchAll(/(?:Ball \d+ of \d+: |Balls \d+ to \d+ of \d+: )([^.]*)/g)].flatMap((m) =>
      m[1].split('; ').map((n) => Number(n.split(',')[0])),
    ),
  );

describe('the live region', () => {
  test('says every ball of a draw, in order, and the result, at each speed and at instant turbo', async () => {
    const phone = await browser.open(portrait, {query: `?seed=${plainSeed}`});
    await phone.waitFor('first frame');
    await mirrorShows(phone, () => window.Module.mirror()?.screen === 'lobby');
    await pressInTree(phone.page, 'button', 'PLAY');
    await mirrorShows(phone, () => window.Module.mirror()?.board);
    await readyByTree(phone);
    // Speeds 1, 2 and 3 (the SPEED button steps them), then instant turbo at speed 3.
    for (const pace of ['speed 1', 'speed 2', 'speed 3', 'instant turbo']) {
      if (pace === 'instant turbo') {
        for (let i = 0; i < 3; ++i) await phone.page.evaluate(() => window.Module.mirrorKey('t'));
      }
      const speed = await phone.page.evaluate(() => window.Module.arrangement().speedpick);
      if (pace.startsWith('speed')) assert.equal(`speed ${speed}`, pace);
      await listen(phone.page);
      await mirrorShows(phone, () =>
        window.Module.mirror().controls.some((c) => c.id === 'start' && c.enabled),
      );
      // At instant turbo the game ends between two shown frames: its end is the record's.
      const played = (state) => state.wins + state.losses;
      const before = played(await phone.state());
      await pressControl(phone, 'start');
      await phone.page.waitForFunction(
        (before) => {
          const state = window.Module.arrangement();
          return state.wins + state.losses > before && !state.ispicking;
        },
        before,
        {timeout: 60000, polling: 100},
      );
      await mirrorShows(phone, () => true);
      // The balls drawn, and the last, as the board shows them at the end.
      const board = (await mirrorOf(phone)).board.spots;
      const drawn = board.filter((s) => s.state === 'drawn' || s.state === 'hit');
      const last = board.find((s) => s.last)?.number;
      await phone.page.waitForFunction(
        () => /hits? of 10|No win/.test(window.heard.at(-1) ?? ''),
        null,
        {timeout: 30000, polling: 100},
      );
      const texts = await phone.page.evaluate(() => window.heard);
      const heard = ballsHeard(texts);
      assert.equal(heard.length, 20, `${pace}: ${texts.join(' | ')}`);
      const sorted = (numbers) => [...numbers].sort((a, b) => a - b);
      assert.deepEqual(sorted(heard), sorted(drawn.map((s) => s.number)), pace);
      assert.equal(heard.at(-1), last, `${pace}: the last ball is said last`);
      if (pace === 'speed 1' || pace === 'speed 2') await pressControl(phone, 'speed');
    }
    await phone.close();
  });
});

describe('the keyboard', () => {
  test('Tab from the canvas reaches every control; Space on BET ONE is BET ONE, not START', async () => {
    const phone = await browser.open(portrait, {query: `?seed=${plainSeed}`});
    await phone.waitFor('first frame');
    await mirrorShows(phone, () => window.Module.mirror()?.screen === 'lobby');
    assert.equal(await phone.page.evaluate(() => document.activeElement.id), 'canvas');
    await phone.page.keyboard.press(' '); // PLAY, on the canvas
    await mirrorShows(phone, () => window.Module.mirror()?.board);

    const mirror = await mirrorOf(phone);
    const reached = new Set();
    for (let i = 0; i < mirror.controls.length + 10; ++i) {
      await phone.page.keyboard.press('Tab');
      const id = await phone.page.evaluate(() => document.activeElement.dataset.id);
      if (id) reached.add(id);
    }
    for (const control of mirror.controls)
      assert.ok(reached.has(control.id), `Tab reaches ${control.id}`);
    assert.ok(
      [...reached].some((id) => id.startsWith('spot-')),
      'Tab reaches the board',
    );

    // Space on a focused BET ONE bets one, before and after ten spots are marked (when START
    // would start a game) and starts nothing.
    const spaceOnBetOne = async () => {
      await phone.page.locator('[data-id="bet-one"]').focus();
      const from = phone.lines.length;
      await phone.page.keyboard.press(' ');
      await phone.waitFor(/^\d+ release$/, {from});
      return from;
    };
    await spaceOnBetOne();
    assert.equal((await phone.state()).bet, 1);
    const state = await phone.state();
    for (const k of topRow) {
      const from = phone.lines.length;
      const at = centre(state.objects.find((o) => o.name === 'Normal' && o.number === k).screenBox);
      await phone.page.touchscreen.tap(at.x, at.y);
      await phone.waitFor(/^\d+ release$/, {from});
    }
    const from = await spaceOnBetOne();
    await phone.page.waitForTimeout(500);
    assert.equal((await phone.state()).bet, 2);
    assert.ok(!phone.lines.slice(from).includes('playing'), 'Space started no game');
    await phone.close();
  });
});
