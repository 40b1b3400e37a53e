// Moves of a whole game by touch, shared by the browser tests, and the save as the browser's
// storage holds it.

import {centre} from './phone.mjs';

// The buttons, by the names (and numbers) of their objects: a phone taps where each is shown.
export const play = ['Play'];
export const betMax = ['BetMax'];
export const start = ['StartRoll'];
export const exitApp = ['ExitApp'];
export const music = ['Music'];
export const home = ['HomeButton'];
export const recall = ['FxPanelOpenButton', 1];
export const help = ['FxPanelOpenButton', 2];

// A finger's way on the page through the centres of `spots` (numbers), in the state the page
// reported, with a point on each spot's edge between two centres.
export function throughSpots(state, spots) {
  const at = (k) => {
    const o = state.objects.find((o) => o.name === 'Normal' && o.number === k);
    return [centre(o.screenBox).x, centre(o.screenBox).y];
  };
  const way = [at(spots[0])];
  for (const k of spots.slice(1)) {
    const [x0, y0] = way.at(-1);
    const [x1, y1] = at(k);
    way.push([(x0 + x1) / 2, (y0 + y1) / 2], [x1, y1]);
  }
  return way;
}
export const topRow = Array.from({length: 10}, (_, c) => c + 1);
// Seeds found with `keno --headless --seed N --replay J --dump-state`, J playing the moves of
// playTopRow: the game of the first wins 5 dollars without the bonus, that of the second starts
// the bonus and ends on 5010. The browser must play the same games.
export const plainSeed = 10;
export const bonusSeed = 34;

export async function openGameScreen(phone) {
  const from = phone.lines.length;
  await phone.tap(...play);
  await phone.waitFor('screen ClassicRoom', {from});
}

// On the game screen: a bet of 10 and ten spots marked by one swipe.
export async function readyTopRow(phone) {
  let from = phone.lines.length;
  await phone.tap(...betMax);
  await phone.waitFor(/^\d+ release$/, {from});
  from = phone.lines.length;
  await phone.swipe(throughSpots(await phone.state(), topRow));
  await phone.waitFor(/^\d+ release$/, {from});
}

// From the lobby: the game screen, a bet of 10 and ten spots marked by one swipe, then START.
// Returns the index of the "playing" line.
export async function playTopRow(phone) {
  await openGameScreen(phone);
  await readyTopRow(phone);
  const from = phone.lines.length;
  await phone.tap(...start);
  return phone.waitFor('playing', {from});
}

// The browser's storage has every save once the copy that follows the last one is done.
export async function waitForStored(phone) {
  const lastSave = phone.lines.findLastIndex((line) => line.startsWith('saved '));
  return phone.waitFor(/^stored/, {from: lastSave});
}

// Every entry of the browser's stored folder (read by `page`, any page of the profile):
// {key: {folder, timestamp, text}} (`timestamp`: it has one; `text`: a file's contents).
export function storedFolder(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/data');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const found = {};
          if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(found);
          const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
          cursor.onerror = () => reject(cursor.error);
          cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at) {
              db.close();
              return resolve(found);
            }
            const {mode, timestamp, contents} = at.value;
            found[at.key] = {
              folder: (mode & 0o170000) === 0o040000,
              timestamp: timestamp instanceof Date,
              text: contents ? new TextDecoder().decode(contents) : null,
            };
            at.continue();
          };
        };
      }),
  );
}

// The save file's keys and values as the browser's storage holds them now (read by `page`,
// any page of the profile), or null when nothing is stored.
export async function storedSave(page) {
  const entry = (await storedFolder(page))['/data/savedata.ini'];
  const text = entry ? (entry.text ?? '') : null;
  if (text === null) return null;
  return Object.fromEntries(
    text
      .split('\n')
      .map((line) => line.match(/^\s*([A-Za-z0-9_]+)\s*=\s*(.*?)\s*$/))
      .filter(Boolean)
      .map((m) => [m[1], m[2]]),
  );
}
