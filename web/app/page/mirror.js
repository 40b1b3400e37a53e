// The game for assistive technology: a part of the page that cannot be seen (web/app/page.html,
// #mirror) but is in the accessibility tree, kept in step with the program's description of its
// screen (`Module.mirror()`, read again each animation frame when `Module.mirrorVersion()` has
// changed). Its buttons stand where the game draws each control and spot, so a phone's screen
// reader finds them under the finger; a press on one is the game's press of that object
// (`Module.mirrorPress`), the focus on one is the game's key focus (`Module.mirrorFocus`), and
// the game's keys pressed on one go to the game (`Module.mirrorKey`). The page never changes the
// game's state by itself. What the game announces is said by a polite live region, paced
// (announcement_pacing.js).
import {paced, quiet} from './announcement_pacing.js';

const letterKeys = new Set(['b', 'm', 'q', 'e', 's', 'h', 'r', 'o', 'g', 'a', 't']);
const arrowKeys = {ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right'};

// The game's name of a key pressed on a mirrored element, or null for a key the page keeps
// (Tab, Space and Enter, which press the element itself, and anything with Ctrl, Alt or the
// system key).
export function gameKeyName(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return null;
  if (event.key === 'Escape') return 'back';
  if (arrowKeys[event.key]) return arrowKeys[event.key];
  const letter = event.key.length === 1 ? event.key.toLowerCase() : '';
  return letterKeys.has(letter) ? letter : null;
}

// Where an arrow (the game's name) moves from the spot at `index` (from 0, in row order) on a
// board of `columns`: the index, or null at the board's edge, as the game's own ring stops there.
export function spotAfterArrow(index, arrow, rows, columns) {
  const [row, column] = [Math.floor(index / columns), index % columns];
  const to = {
    up: row > 0 ? index - columns : null,
    down: row < rows - 1 ? index + columns : null,
    left: column > 0 ? index - 1 : null,
    right: column < columns - 1 ? index + 1 : null,
  };
  return to[arrow] ?? null;
}

// A key pressed on the canvas or here moves the game's focus within this long (at its next
// frame, even a slow one); the page's focus follows such a move only.
const keyFollowMillis = 250;

export function createMirror({
  Module,
  document,
  canvas,
  now = () => performance.now(),
  frame = (work) => requestAnimationFrame(work),
}) {
  const byId = (id) => document.getElementById(id);
  const root = byId('mirror');
  const title = byId('mirror-title');
  const hud = byId('mirror-hud');
  const controls = byId('mirror-controls');
  const board = byId('mirror-board');
  const dialog = byId('mirror-panel');
  const panelTitle = byId('mirror-panel-title');
  const panelSections = byId('mirror-panel-sections');
  const panelControls = byId('mirror-panel-controls');
  const live = byId('mirror-live');
  // A modal dialog hides the rest of the page from a screen reader: while one is open the
  // announcements go to its own live region.
  const panelLive = byId('mirror-panel-live');

  const buttons = new Map(); // id -> the mirrored button, controls and spots alike
  const controlButtons = new Map();
  const panelButtons = new Map();
  let spots = []; // the board's buttons, in row order
  let shape = null; // {rows, columns} of the board made
  let currentSpot = 0; // the spot the Tab key reaches (a roving tab stop)
  let version;
  let gameFocus = null; // the game's key focus as the mirror last said
  let keyedAt = -Infinity; // when a key last went to the game
  let lastFocused = null; // id of the mirrored element focused last
  let openPanel = null; // {id, opener, focusedLast, focusBefore} while the game shows a panel
  let sectionsShown = '';
  let pacer = quiet;

  const setAttribute = (element, name, value) => {
    if (value === null) {
      if (element.hasAttribute(name)) element.removeAttribute(name);
    } else if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  };
  const setText = (element, text) => {
    if (element.textContent !== text) element.textContent = text;
  };
  const place = (element, box) => {
    const style = element.style;
    const at = box ?? {x: 0, y: 0, w: 1, h: 1};
    for (const [property, value] of [
      ['left', at.x],
      ['top', at.y],
      ['width', at.w],
      ['height', at.h],
    ]) {
      const px = value + 'px';
      if (style[property] !== px) style[property] = px;
    }
  };
  // An element that can take the focus now.
  const usable = (element) =>
    element && element.isConnected && !element.closest('[hidden], [inert]');
  const focusLost = () => {
    const active = document.activeElement;
    return !active || active === document.body || !usable(active);
  };

  function makeButton(id) {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.id = id;
    buttons.set(id, button);
    return button;
  }

  // A toggle (a spot, or a control of role "toggle") says whether it is pressed.
  function updateButton(button, item, text, toggle) {
    setText(button, text);
    setAttribute(button, 'aria-disabled', item.enabled === false ? 'true' : null);
    setAttribute(button, 'aria-pressed', toggle ? String(!!item.pressed) : null);
    place(button, item.box);
  }

  // `container` holds the buttons of `items` in their order, each made once and then updated,
  // and `kept` (an element of the page's own, the board) before the item at `keptAt`.
  function keepButtons(container, known, items, kept = null, keptAt = 0) {
    const elements = [];
    items.forEach((item, i) => {
      if (kept && i === keptAt) elements.push(kept);
      let button = known.get(item.id);
      if (!button) known.set(item.id, (button = makeButton(item.id)));
      updateButton(button, item, item.name, item.role === 'toggle');
      elements.push(button);
    });
    if (kept && keptAt >= items.length) elements.push(kept);
    const wanted = new Set(elements);
    let at = container.firstChild;
    for (const element of elements) {
      if (at === element) {
        at = at.nextSibling;
        continue;
      }
      const focused = document.activeElement;
      const hadFocus = element.contains(focused);
      container.insertBefore(element, at);
      if (hadFocus) focused.focus({preventScroll: true});
    }
    for (const [id, button] of known) {
      if (wanted.has(button)) continue;
      button.remove();
      known.delete(id);
      if (buttons.get(id) === button) buttons.delete(id);
    }
  }

  function makeBoard(rows, columns) {
    board.replaceChildren();
    for (const spot of spots) buttons.delete(spot.dataset.id);
    spots = [];
    for (let r = 0; r < rows; ++r) {
      const row = document.createElement('div');
      row.setAttribute('role', 'row');
      for (let c = 0; c < columns; ++c) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        const spot = document.createElement('button');
        spot.type = 'button';
        spot.tabIndex = spots.length === currentSpot ? 0 : -1;
        spot.dataset.spot = String(spots.length);
        cell.append(spot);
        row.append(cell);
        spots.push(spot);
      }
      board.append(row);
    }
    shape = {rows, columns};
  }

  function keepBoard(given) {
    setAttribute(board, 'hidden', given ? null : '');
    if (!given) return;
    if (!shape || shape.rows !== given.rows || shape.columns !== given.columns) {
      currentSpot = 0;
      makeBoard(given.rows, given.columns);
    }
    given.spots.forEach((item, i) => {
      const spot = spots[i];
      if (!spot) return;
      if (spot.dataset.id !== item.id) {
        if (buttons.get(spot.dataset.id) === spot) buttons.delete(spot.dataset.id);
        spot.dataset.id = item.id;
      }
      buttons.set(item.id, spot);
      updateButton(spot, item, item.label, true);
    });
  }

  function keepHud(figures) {
    const lines = (figures ?? []).map((f) => `${f.name}: ${f.value}`);
    while (hud.children.length > lines.length) hud.lastChild.remove();
    lines.forEach((line, i) => {
      const item = hud.children[i] ?? hud.appendChild(document.createElement('li'));
      setText(item, line);
    });
  }

  function sectionElement(section) {
    const part = document.createElement('section');
    if (section.heading) {
      const heading = document.createElement('h3');
      heading.textContent = section.heading;
      part.append(heading);
    }
    if (section.lines?.length) {
      const list = document.createElement('ul');
      for (const line of section.lines) {
        const item = document.createElement('li');
        item.textContent = line;
        list.append(item);
      }
      part.append(list);
    }
    if (section.table) {
      const table = document.createElement('table');
      const head = table.createTHead().insertRow();
      for (const name of section.table.head ?? []) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = name;
        head.append(cell);
      }
      const body = table.createTBody();
      for (const values of section.table.rows ?? []) {
        const row = body.insertRow();
        for (const value of values) row.insertCell().textContent = value;
      }
      part.append(table);
    }
    return part;
  }

  function keepPanel(panel) {
    if (!panel) {
      if (openPanel) closePanel();
      return;
    }
    const opening = !openPanel || openPanel.id !== panel.id;
    setText(panelTitle, panel.title ?? '');
    const sections = JSON.stringify(panel.sections ?? []);
    if (sections !== sectionsShown) {
      sectionsShown = sections;
      panelSections.replaceChildren(...(panel.sections ?? []).map(sectionElement));
    }
    keepButtons(panelControls, panelButtons, panel.controls ?? []);
    if (!opening) return;
    // Opened by a key on a mirrored element, the panel gives the focus back to that element.
    const focusBefore = document.activeElement;
    const byKey = now() - keyedAt < keyFollowMillis && root.contains(focusBefore);
    const opener = byKey ? focusBefore : buttons.get(panel.opener);
    openPanel = {id: panel.id, opener, focusedLast: buttons.get(lastFocused), focusBefore};
    dialog.hidden = false;
    controls.inert = true;
    // The dialog takes the focus from the page's controls; on the canvas the focus stays, where
    // the game's own keys go on working the panel.
    if (focusBefore === canvas) return;
    const inside = buttons.get(gameFocus);
    const first = inside && dialog.contains(inside) ? inside : buttons.get(panel.close);
    (usable(first) ? first : dialog).focus({preventScroll: true});
  }

  function closePanel() {
    const {opener, focusedLast, focusBefore} = openPanel;
    openPanel = null;
    const hadFocus = dialog.contains(document.activeElement);
    dialog.hidden = true;
    controls.inert = false;
    panelControls.replaceChildren();
    panelLive.replaceChildren();
    for (const [id, button] of panelButtons) if (buttons.get(id) === button) buttons.delete(id);
    panelButtons.clear();
    sectionsShown = '';
    if (!hadFocus && !focusLost()) return;
    const back = focusBefore === canvas ? canvas : ([opener, focusedLast].find(usable) ?? canvas);
    back.focus({preventScroll: true});
  }

  // The focused element is gone: the nearest one after it that is still there, else the canvas.
  function refocus(order, focusedIndex) {
    const next = order.slice(focusedIndex + 1).find(usable);
    (next ?? canvas).focus({preventScroll: true});
  }

  function apply(mirror) {
    if (!mirror) return;
    const focused = document.activeElement;
    const order = [...root.querySelectorAll('button')];
    const focusedIndex = order.indexOf(focused);
    setText(title, mirror.title ?? '');
    keepHud(mirror.hud);
    // The board stands among the controls where a reader meets it on the screen.
    keepButtons(controls, controlButtons, mirror.controls ?? [], board, mirror.board?.after ?? 0);
    keepBoard(mirror.board);
    keepPanel(mirror.panel);
    if (focusedIndex >= 0 && focusLost()) refocus(order, focusedIndex);
    if (mirror.focus !== gameFocus) {
      gameFocus = mirror.focus ?? null;
      const target = buttons.get(gameFocus);
      const active = document.activeElement;
      const ours = active === canvas || active === document.body || root.contains(active);
      if (now() - keyedAt < keyFollowMillis && usable(target) && active !== target && ours)
        target.focus({preventScroll: true});
    }
  }

  function say(text) {
    const line = document.createElement('p');
    line.textContent = text;
    // A new node each time: the same text twice is said twice.
    (openPanel ? panelLive : live).replaceChildren(line);
  }

  // Each animation frame: the mirror again if it changed, hidden before the game starts and
  // while a page's screen covers the game; then the live region.
  let described = false;
  function step() {
    frame(step);
    if (typeof Module.mirrorVersion === 'function') {
      const seen = Module.mirrorVersion();
      if (seen !== version) {
        version = seen;
        const mirror = Module.mirror();
        described = !!mirror;
        apply(typeof mirror === 'string' ? JSON.parse(mirror) : mirror);
      }
    }
    setAttribute(root, 'hidden', described && !Module.covered ? null : '');
    if (typeof Module.announcements === 'function') {
      const result = paced(pacer, Module.announcements() ?? [], now());
      pacer = result.state;
      if (result.say !== null) say(result.say);
    }
  }

  root.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-id]');
    if (!button) return;
    if (document.activeElement !== button) button.focus({preventScroll: true});
    Module.mirrorPress(button.dataset.id);
  });
  root.addEventListener('focusin', (event) => {
    const button = event.target.closest('button[data-id]');
    if (!button) return;
    const id = button.dataset.id;
    lastFocused = id;
    if (button.dataset.spot !== undefined) {
      spots[currentSpot].tabIndex = -1;
      currentSpot = Number(button.dataset.spot);
      button.tabIndex = 0;
    }
    gameFocus = id;
    Module.mirrorFocus(id);
  });
  root.addEventListener('keydown', (event) => {
    const button = event.target.closest('button[data-id]');
    if ((event.key === 'Enter' || event.key === ' ') && event.repeat) event.preventDefault();
    const name = gameKeyName(event);
    if (!name) return;
    event.preventDefault();
    if (button?.dataset.spot !== undefined && arrowKeys[event.key] && shape) {
      const to = spotAfterArrow(Number(button.dataset.spot), name, shape.rows, shape.columns);
      if (to !== null) spots[to].focus({preventScroll: true});
      return;
    }
    keyedAt = now();
    Module.mirrorKey(name);
  });
  canvas.addEventListener('keydown', () => (keyedAt = now()));
  dialog.hidden = true;
  root.hidden = true;
  frame(step);
}
