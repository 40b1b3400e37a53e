// The page's mirror of the game (web/app/page/mirror.js) in the built page, over a stand-in for
// the program: index.js is replaced by a script that gives the mirror's calls and records what
// the page asks of them. The elements stand where the boxes say and are updated in place; clicks,
// Enter and Space press, the game's keys go to the game, the arrows walk the board; the focus
// follows both ways; a panel is a dialog that gives the focus back; the live region is paced.
import assert from 'node:assert/strict';
import {after, before, beforeEach, describe, test} from 'node:test';

import {treeButtons} from './access_tree.mjs';
import {portrait, startBrowser} from './phone.mjs';

// The stand-in program: `window.game` holds the mirror it describes and what the page did.
function standIn() {
  window.game = {version: 1, mirror: null, pressed: [], focused: [], keys: [], waiting: []};
  const Module = window.Module;
  Module.mirrorVersion = () => window.game.version;
  Module.mirror = () => window.game.mirror;
  Module.mirrorPress = (id) => window.game.pressed.push(id) > 0;
  Module.mirrorFocus = (id) => window.game.focused.push(id);
  Module.mirrorKey = (name) => window.game.keys.push(name);
  Module.announcements = () => window.game.waiting.splice(0);
  Module.arrangement = () => null;
  Module.setStatus('');
}

const box = (x, y, w = 40, h = 30) => ({x, y, w, h});
const spots = Array.from({length: 80}, (_, i) => {
  const number = i + 1;
  return {
    id: `spot-${number}`,
    number,
    state: number === 17 ? 'marked' : 'free',
    last: false,
    name: String(number),
    label: number === 17 ? '17, marked' : String(number),
    pressed: number === 17,
    enabled: true,
    box: box(5 + (i % 10) * 38, 300 + Math.floor(i / 10) * 36, 36, 34),
  };
});
const gameScreen = {
  version: 1,
  screen: 'game',
  title: 'Keno, game screen',
  focus: null,
  controls: [
    {id: 'bet-one', role: 'button', name: 'BET ONE', enabled: true, box: box(10, 700, 80, 48)},
    {id: 'start', role: 'button', name: 'START', enabled: false, box: box(100, 700, 80, 48)},
    {id: 'help', role: 'button', name: 'HELP', enabled: true, box: box(190, 700)},
    {
      id: 'credit',
      role: 'toggle',
      name: 'Credit shown in dollars',
      pressed: true,
      enabled: true,
      box: box(250, 700),
    },
  ],
  // Above the controls, so a reader meets it first.
  board: {box: box(5, 300, 380, 288), rows: 8, columns: 10, after: 0, spots},
  hud: [
    {name: 'Bet', value: '3'},
    {name: 'Credit', value: '400'},
  ],
  panel: null,
};
const helpPanel = {
  id: 'help',
  title: 'HELP AND PAYTABLE',
  close: 'panel-close',
  opener: 'help',
  sections: [
    {heading: 'How to play', lines: ['Bet, mark 3 to 10 spots, START.']},
    {heading: 'Paytable', table: {head: ['Hits', 'Pays'], rows: [['10', '2000']]}},
  ],
  controls: [
    {id: 'panel-next', role: 'button', name: 'NEXT PAGE', enabled: true, box: box(20, 100)},
    {id: 'panel-close', role: 'button', name: 'CLOSE', enabled: true, box: box(300, 100)},
  ],
};

let browser;
let phone;
before(async () => {
  browser = await startBrowser();
  phone = await browser.open(portrait, {
    route: {
      pattern: '**/index.js',
      handler: (route) => route.fulfill({contentType: 'text/javascript', body: `(${standIn})();`}),
    },
  });
  await phone.page.waitForFunction(() => window.game);
});
after(async () => await browser?.close());

const page = () => phone.page;
// Gives the page a new mirror (changes of `gameScreen`), seen at its next frame.
async function showMirror(changes = {}) {
  await page().evaluate(
    (mirror) => {
      window.game.mirror = mirror;
      window.game.version += 1;
    },
    {...gameScreen, ...changes},
  );
  await page().evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
}
const seen = () => page().evaluate(() => window.game);
const activeId = () =>
  page().evaluate(() => document.activeElement.dataset?.id ?? document.activeElement.id);

beforeEach(async () => {
  await showMirror();
  await page().evaluate(() => {
    document.getElementById('canvas').focus();
    Object.assign(window.game, {pressed: [], focused: [], keys: []});
  });
});

describe('the mirror stands where the game draws', () => {
  test('every control and spot is a button over its box, with its name and state', async () => {
    const shown = await page().evaluate(() =>
      [...document.querySelectorAll('#mirror button')].map((b) => {
        const r = b.getBoundingClientRect();
        return {
          id: b.dataset.id,
          text: b.textContent,
          box: {x: r.x, y: r.y, w: r.width, h: r.height},
          disabled: b.getAttribute('aria-disabled'),
          pressed: b.getAttribute('aria-pressed'),
        };
      }),
    );
    const want = [
      ...spots.map((s) => ({
        id: s.id,
        text: s.label,
        box: s.box,
        disabled: null,
        pressed: String(s.pressed),
      })),
      ...gameScreen.controls.map((c) => ({
        id: c.id,
        text: c.name,
        box: c.box,
        disabled: c.enabled ? null : 'true',
        pressed: c.role === 'toggle' ? String(c.pressed) : null,
      })),
    ];
    assert.deepEqual(shown, want);
    const hud = await page().locator('#mirror-hud').innerText();
    assert.deepEqual(hud.split('\n'), ['Bet: 3', 'Credit: 400']);
  });

  test('the mirror cannot be seen and takes no touch: the canvas is under every point', async () => {
    const [opacity, hit] = await page().evaluate(() => [
      getComputedStyle(document.getElementById('mirror')).opacity,
      document.elementFromPoint(30, 710).id,
    ]);
    assert.equal(opacity, '0');
    assert.equal(hit, 'canvas');
  });

  test('a change is made in place: the focused spot keeps its element and the focus', async () => {
    await page().locator('[data-id="spot-17"]').focus();
    const before = await page().evaluateHandle(() => document.activeElement);
    const changed = spots.map((s) =>
      s.number === 17 ? {...s, state: 'hit', label: '17, hit', box: box(1, 2, 3, 4)} : s,
    );
    await showMirror({board: {...gameScreen.board, spots: changed}});
    assert.equal(await page().evaluate((b) => b === document.activeElement, before), true);
    assert.equal(
      (await page().evaluate((b) => [b.textContent, b.style.left], before)) + '',
      '17, hit,1px',
    );
  });

  test('the board goes with the screen, and a page screen over the game hides the mirror', async () => {
    // Sideways the board may stand after some controls: the page moves it there, focus kept.
    await page().locator('[data-id="spot-1"]').focus();
    await showMirror({board: {...gameScreen.board, after: 2}});
    const order = await page().evaluate(() =>
      [...document.querySelectorAll('#mirror-controls > *')].map((e) => e.dataset.id ?? e.id),
    );
    assert.deepEqual(order, ['bet-one', 'start', 'mirror-board', 'help', 'credit']);
    assert.equal(await page().evaluate(() => document.activeElement.dataset.id), 'spot-1');
    await showMirror({board: null});
    assert.equal(await page().locator('#mirror-board').isHidden(), true);
    await page().evaluate(() => window.Module.showScreen('unreadable', true));
    await page().evaluate(
      () => new Promise((done) => requestAnimationFrame(() => setTimeout(done))),
    );
    assert.equal(await page().locator('#mirror').isHidden(), true);
    await page().evaluate(() => window.Module.showScreen('unreadable', false));
  });
});

describe('presses and keys on the mirror', () => {
  // [key, what the stand-in hears: presses, keys]
  const cases = [
    ['Enter', ['bet-one'], []],
    ['Space', ['bet-one'], []],
    ['b', [], ['b']],
    ['Shift+M', [], ['m']],
    ['Escape', [], ['back']],
    ['ArrowLeft', [], ['left']],
    ['x', [], []],
    ['Control+s', [], []],
  ];
  for (const [key, pressed, keys] of cases) {
    test(`${key} on BET ONE`, async () => {
      await page().locator('[data-id="bet-one"]').focus();
      await page().keyboard.press(key);
      const game = await seen();
      assert.deepEqual([game.pressed, game.keys], [pressed, keys]);
    });
  }

  test('a click presses, and the button keeps the focus; a disabled one is left to the game', async () => {
    await page().locator('[data-id="bet-one"]').dispatchEvent('click');
    await page().locator('[data-id="start"]').dispatchEvent('click');
    assert.deepEqual((await seen()).pressed, ['bet-one', 'start']);
    assert.equal(await activeId(), 'start');
  });

  test('the arrows walk the board and stop at its edges; Tab reaches the board once', async () => {
    await page().locator('[data-id="spot-1"]').focus();
    for (const key of ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'ArrowDown']) {
      await page().keyboard.press(key);
    }
    assert.equal(await activeId(), 'spot-22');
    for (let i = 0; i < 10; ++i) await page().keyboard.press('ArrowRight');
    assert.equal(await activeId(), 'spot-30');
    for (let i = 0; i < 10; ++i) await page().keyboard.press('ArrowDown');
    assert.equal(await activeId(), 'spot-80');
    assert.deepEqual((await seen()).keys, []);
    assert.equal((await seen()).focused.at(-1), 'spot-80');
    const tabStops = await page().evaluate(
      () => document.querySelectorAll('#mirror-board button[tabindex="0"]').length,
    );
    assert.equal(tabStops, 1);
  });
});

describe('one focus', () => {
  test("the page's focus is the game's; the game's, moved by a key, is the page's", async () => {
    await page().locator('[data-id="help"]').focus();
    assert.deepEqual((await seen()).focused, ['help']);
    // Moved without a key (a new screen), well after the last: the page's focus stays.
    await page().waitForTimeout(300);
    await showMirror({focus: 'spot-5'});
    assert.equal(await activeId(), 'help');
    await page().evaluate(() => document.getElementById('canvas').focus());
    await page().keyboard.press('ArrowRight'); // the stand-in hears nothing: no SDL here
    await showMirror({focus: 'spot-6'});
    assert.equal(await activeId(), 'spot-6');
  });

  test('a focused control that goes: the next one has the focus, else the canvas', async () => {
    await page().locator('[data-id="start"]').focus();
    await showMirror({controls: gameScreen.controls.filter((c) => c.id !== 'start')});
    assert.equal(await activeId(), 'help');
    await showMirror({controls: [], board: null});
    assert.equal(await activeId(), 'canvas');
  });
});

describe('a panel', () => {
  test('is a dialog named by its title, focused on its close, and gives the focus back', async () => {
    await page().locator('[data-id="help"]').focus();
    const under = gameScreen.controls.map((c) => ({...c, enabled: false}));
    await showMirror({panel: helpPanel, controls: under});
    const dialog = page().getByRole('dialog', {name: 'HELP AND PAYTABLE'});
    assert.equal(await dialog.getAttribute('aria-modal'), 'true');
    assert.equal(await activeId(), 'panel-close');
    assert.equal(await dialog.getByRole('heading', {name: 'How to play'}).count(), 1);
    assert.equal(await dialog.getByRole('listitem').innerText(), 'Bet, mark 3 to 10 spots, START.');
    assert.equal(await dialog.getByRole('columnheader', {name: 'Pays'}).count(), 1);
    assert.equal(await dialog.getByRole('cell', {name: '2000'}).count(), 1);
    // What is under the panel is out of a screen reader's reach.
    const names = (await treeButtons(page())).map((b) => b.name);
    assert.deepEqual(names, ['NEXT PAGE', 'CLOSE']);
    await page().keyboard.press('Escape');
    assert.deepEqual((await seen()).keys, ['back']);
    await showMirror({panel: null});
    assert.equal(await activeId(), 'help');
  });

  test('opened by a key on a spot, it gives the focus back to the spot', async () => {
    await page().locator('[data-id="spot-5"]').focus();
    await page().keyboard.press('h');
    assert.deepEqual((await seen()).keys, ['h']);
    await showMirror({panel: helpPanel});
    assert.equal(await activeId(), 'panel-close');
    await showMirror({panel: null});
    assert.equal(await activeId(), 'spot-5');
  });

  test('without an opener, it gives the focus back to the control focused last before it', async () => {
    await page().locator('[data-id="bet-one"]').focus();
    await page().waitForTimeout(300); // no key since
    await showMirror({panel: {...helpPanel, opener: undefined}});
    await page().keyboard.press('Tab'); // within the dialog
    await showMirror({panel: null});
    assert.equal(await activeId(), 'bet-one');
  });

  test('opened from the canvas, it leaves the focus there, and closed, too', async () => {
    await showMirror({panel: helpPanel});
    assert.equal(await activeId(), 'canvas');
    await showMirror({panel: null});
    assert.equal(await activeId(), 'canvas');
  });
});

describe('the live region', () => {
  test('says the announcements, balls that come together in one line', async () => {
    const texts = await page().evaluate(async () => {
      const live = document.getElementById('mirror-live');
      const texts = [];
      new MutationObserver(() => texts.push(live.textContent)).observe(live, {childList: true});
      const ball = (index, number, hit) => ({
        kind: 'ball',
        text: `Ball ${index} of 20: ${number}${hit ? ', a hit' : ''}`,
        ball: {index, of: 20, number, hit},
      });
      window.game.waiting.push(ball(1, 12, false));
      await new Promise((done) => setTimeout(done, 100));
      window.game.waiting.push(ball(2, 40, true), ball(3, 3, false));
      await new Promise((done) => setTimeout(done, 2000));
      return texts;
    });
    assert.deepEqual(texts, ['Ball 1 of 20: 12', 'Balls 2 to 3 of 20: 40, a hit; 3']);
    const live = page().locator('#mirror-live');
    assert.equal(await live.getAttribute('aria-live'), 'polite');
  });

  test("under an open panel, the dialog's own region says them", async () => {
    await showMirror({panel: helpPanel});
    await page().waitForTimeout(1500); // the last update's saying time
    await page().evaluate(() => window.game.waiting.push({kind: 'refusal', text: 'Bet first'}));
    const dialog = page().getByRole('dialog');
    await page().waitForFunction(
      () => document.getElementById('mirror-panel-live').textContent === 'Bet first',
    );
    assert.equal(await dialog.locator('[aria-live="polite"]').innerText(), 'Bet first');
    await showMirror({panel: null});
  });
});
