// The browser side of the web tests: Debian's Chromium through playwright-core, a phone-sized
// touch context on the served build, the lines the game prints on the console, the state the
// page reports (Module['arrangement']), and touches where the game shows its objects now.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {
  accessSync,
  constants,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

import {serve} from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const buildDir = path.resolve(
  process.env.KENO_WEB_BUILD ?? path.join(here, '..', '..', 'build-web'),
);
export const shots = path.join(buildDir, 'screenshots');

export const layout = {width: 960, height: 640};
// A phone held sideways (CSS pixels, 19.5:9), the same phone upright, and a 4:3 tablet.
export const landscape = {width: 844, height: 390};
export const portrait = {width: 390, height: 844};
export const tablet = {width: 1024, height: 768};

// Where the game puts its layout on an output of `width` x `height` pixels with `safe` (in
// pixels) kept clear, as platform/sdl/layout_fit.cpp works it out in float: {scale, x, y, w, h}.
export function fitLayout(width, height, safe = {}) {
  const clamp = (v, low, high) => Math.min(Math.max(v, low), high);
  const left = clamp(Math.ceil(safe.left ?? 0), 0, width - 1);
  const top = clamp(Math.ceil(safe.top ?? 0), 0, height - 1);
  const right = clamp(Math.ceil(safe.right ?? 0), 0, width - 1 - left);
  const bottom = clamp(Math.ceil(safe.bottom ?? 0), 0, height - 1 - top);
  const w = Math.max(1, width - left - right);
  const h = Math.max(1, height - top - bottom);
  const want = Math.fround(layout.width / layout.height);
  const real = Math.fround(w / h);
  let fit;
  if (Math.abs(want - real) < 0.0001) {
    fit = {scale: Math.fround(w / layout.width), x: 0, y: 0, w, h};
  } else if (want > real) {
    const scale = Math.fround(w / layout.width);
    const boxH = Math.floor(layout.height * scale);
    fit = {scale, x: 0, y: Math.floor((h - boxH) / 2), w, h: boxH};
  } else {
    const scale = Math.fround(h / layout.height);
    const boxW = Math.floor(layout.width * scale);
    fit = {scale, x: Math.floor((w - boxW) / 2), y: 0, w: boxW, h};
  }
  return {...fit, x: fit.x + left, y: fit.y + top};
}

// The box of the visible object named `name` (and `number`) in a state the page reported.
export function boxIn(state, name, number) {
  const found = state.objects.filter(
    (o) => o.name === name && o.visible && (number === undefined || o.number === number),
  );
  assert.equal(found.length, 1, `${found.length} visible objects ${name} ${number ?? ''}`);
  return found[0].screenBox;
}

export const centre = (box) => ({x: box.x + box.w / 2, y: box.y + box.h / 2});

// The spots marked (or hit: marked and drawn) in a state the page reported, by number.
export const markedSpots = (state) =>
  state.n.flatMap((value, i) => (value === 1 || value === 2 ? [i + 1] : []));

function onPath(program) {
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(folder, program);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${program} is not on PATH (apt-get install ${program})`);
}

export const executablePath = () => onPath('chromium');
// Root cannot use Chromium's sandbox; the page is our own, served from this machine.
export const browserArgs = ['--no-sandbox', '--autoplay-policy=user-gesture-required'];
// A phone's screen and touch, for a context of its own.
export const phoneContext = (viewport, pixelRatio = 2) => ({
  viewport,
  deviceScaleFactor: pixelRatio,
  isMobile: true,
  hasTouch: true,
});

// Starts the server and the browser; returns {url, open(viewport, options), close()}.
// `folder` is the build served; `onSent` hears of each answer of the server; `encodings`
// limits the compressed files the server sends; `cacheControl` is the server's header.
export async function startBrowser({folder = buildDir, onSent, encodings, cacheControl} = {}) {
  mkdirSync(shots, {recursive: true});
  const server = await serve(folder, {onSent, encodings, cacheControl});
  const browser = await chromium.launch({executablePath: executablePath(), args: browserArgs});
  return {
    url: server.url,
    open: (viewport, options) => openPhone(browser, server.url, viewport, options),
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

// A touch phone on the page (its own storage, as a new browser profile) at `pixelRatio` device
// pixels a CSS pixel. `safeArea` (CSS pixels: left, top, right, bottom) is what a notch and a
// home bar cover; `throttle` slows its downloads to that many bytes a second, `network` sets
// CDP's network conditions whole; `serviceWorkers: 'block'` keeps the service worker out;
// `init` runs in the page before its own scripts; `open: false` leaves the page blank.
async function openPhone(
  browser,
  url,
  viewport,
  {
    query = '',
    route,
    throttle,
    network,
    serviceWorkers = 'allow',
    init,
    open = true,
    pixelRatio = 2,
    safeArea,
  } = {},
) {
  const context = await browser.newContext({
    ...phoneContext(viewport, pixelRatio),
    serviceWorkers,
  });
  const phone = await Phone.inContext(context, url, {init});
  const {page} = phone;
  if (route) await page.route(route.pattern, route.handler);
  if (safeArea) {
    phone.safeArea = safeArea;
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: safeArea});
  }
  if (throttle || network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send(
      'Network.emulateNetworkConditions',
      network ?? {offline: false, latency: 0, downloadThroughput: throttle, uploadThroughput: -1},
    );
  }
  if (open) await page.goto(url + query);
  return phone;
}

// Run in every page before its scripts: keeps each audio context the page makes, for tests that
// ask whether the sound runs (the program's own names for it are minified).
function keepAudioContexts() {
  const Made = window.AudioContext;
  window.kenoAudioContexts = [];
  window.AudioContext = class extends Made {
    constructor(...args) {
      super(...args);
      window.kenoAudioContexts.push(this);
    }
  };
}

export class Phone {
  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.safeArea = {}; // CSS pixels, as emulated
    this.lines = [];
    page.on('console', (message) => this.lines.push(message.text()));
    page.on('pageerror', (error) => this.lines.push(`page error: ${error.message}`));
  }

  // A new page in `context`, with `init` run before the page's own scripts.
  static async inContext(context, url, {init} = {}) {
    const page = await context.newPage();
    await page.addInitScript(keepAudioContexts);
    if (init) await page.addInitScript(init);
    return new Phone(context, page, url);
  }

  // The state of the page's audio context ('running', 'suspended'), or undefined before it has
  // one.
  audioState() {
    return this.page.evaluate(() => window.kenoAudioContexts[0]?.state);
  }

  // A second page of the same browser profile (its storage, its locks), opened on the game.
  async beside({query = '', init} = {}) {
    const other = await Phone.inContext(this.context, this.url, {init});
    await other.page.goto(this.url + query);
    return other;
  }

  close() {
    return this.context.close();
  }

  // Waits until `count` lines past `from` match; returns the index of the last one.
  async waitFor(pattern, {from = 0, count = 1, timeout = 20000} = {}) {
    const matches = (line) => (typeof pattern === 'string' ? line === pattern : pattern.test(line));
    const deadline = Date.now() + timeout;
    for (;;) {
      let seen = 0;
      for (let i = from; i < this.lines.length; ++i) {
        if (matches(this.lines[i]) && ++seen === count) return i;
      }
      assert.ok(Date.now() < deadline, `no ${pattern} after line ${from} in:\n${this.tail()}`);
      await this.page.waitForTimeout(50);
    }
  }

  tail() {
    return this.lines.slice(-40).join('\n');
  }

  // The journal lines the game printed: input events as the logic took them.
  events(from = 0) {
    return this.lines
      .slice(from)
      .filter((line) => /^\d+ (press|move|release|back)/.test(line))
      .map((line) => {
        const [frame, kind, x, y] = line.split(' ');
        return {frame: Number(frame), kind, x: Number(x), y: Number(y)};
      });
  }

  // The page's Module['arrangement'](): the state as the headless dump gives it for this screen,
  // with "arrangement", "screenSize", "safeArea" and each object's "screenBox" (CSS pixels from
  // the page's top-left), or null before the game has started.
  state() {
    return this.page.evaluate(() => window.Module.arrangement());
  }

  // Where the game shows the visible object named `name` (with `number`, where several share the
  // name) now: {x, y, w, h} in CSS pixels of the page.
  async box(name, number) {
    const state = await this.state();
    assert.ok(state, 'the game has not started');
    return boxIn(state, name, number);
  }

  // A tap at the middle of where the game shows that object now.
  async tap(name, number) {
    const at = centre(await this.box(name, number));
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // One finger put down at the first point of the page ([x, y], CSS pixels), drawn through the
  // others, and lifted.
  async swipe(points, {stepMillis = 30} = {}) {
    const cdp = await this.context.newCDPSession(this.page);
    const touch = async (type, point) =>
      cdp.send('Input.dispatchTouchEvent', {type, touchPoints: point ? [point] : []});
    const [first, ...rest] = points.map(([x, y]) => ({x, y}));
    await touch('touchStart', first);
    for (const point of rest) {
      await this.page.waitForTimeout(stepMillis);
      await touch('touchMove', point);
    }
    await this.page.waitForTimeout(stepMillis);
    await touch('touchEnd');
    await cdp.detach();
  }

  // The record as the last line of `kind` ("saved" or "loaded") at or after `from` shows it.
  record(kind, from = 0) {
    const line = this.lines.slice(from).findLast((l) => l.startsWith(kind + ' '));
    assert.ok(line, `no "${kind}" line in:\n${this.tail()}`);
    return Object.fromEntries(
      line
        .split(' ')
        .slice(1)
        .map((pair) => pair.split('=')),
    );
  }

  screenshot(name) {
    return this.page.screenshot({path: path.join(shots, name)});
  }
}

// Decodes the screenshot and the reference picture in the page and counts the pixels that
// differ, around the layout's box (device pixels) and over the whole; also returns the colours
// at `points`. A pixel differs when a channel is off by more than `tolerance`.
export async function comparePictures(page, shot, reference, box, points, tolerance) {
  return page.evaluate(
    async ([shot, reference, box, points, tolerance]) => {
      async function decode(base64) {
        const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
      }
      const [got, want] = [await decode(shot), await decode(reference)];
      const result = {
        size: [got.width, got.height],
        referenceSize: [want.width, want.height],
        around: 0,
        aroundDifferent: 0,
        whole: got.width * got.height,
        wholeDifferent: 0,
        samples: points.map(([x, y]) => {
          const i = (y * got.width + x) * 4;
          return Array.from(got.data.slice(i, i + 3));
        }),
      };
      if (got.width !== want.width || got.height !== want.height) return result;
      for (let y = 0; y < got.height; ++y) {
        for (let x = 0; x < got.width; ++x) {
          const i = (y * got.width + x) * 4;
          let off = false;
          for (let c = 0; c < 3; ++c) {
            off ||= Math.abs(got.data[i + c] - want.data[i + c]) > tolerance;
          }
          const around = x < box.x || x >= box.x + box.w || y < box.y || y >= box.y + box.h;
          result.wholeDifferent += off;
          result.around += around;
          result.aroundDifferent += around && off;
        }
      }
      return result;
    },
    [shot.toString('base64'), reference.toString('base64'), box, points, tolerance],
  );
}

// A page's visibility as the browser would change it (headless Chromium's pages always show).
export function setVisibility(page, state) {
  return page.evaluate((state) => {
    for (const [name, value] of [
      ['visibilityState', state],
      ['hidden', state === 'hidden'],
    ]) {
      Object.defineProperty(document, name, {value, configurable: true});
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

// The desktop program of the debug build, for the tests that replay the page's journal headless.
export const keno = path.resolve(here, '..', '..', 'build', 'debug', 'keno');

// Replays the page's journal up to its frame `framesRun` in the desktop program, headless, on
// `screen` (WxH at scale 2): the state it dumps, or with `picture` the picture it draws.
export async function replayHeadless(phone, framesRun, screen, {picture = false} = {}) {
  const journal = Buffer.from(await phone.page.evaluate(() => Array.from(window.Module.journal())));
  const folder = mkdtempSync(path.join(tmpdir(), 'keno-replay-'));
  try {
    const journalFile = path.join(folder, 'journal.txt');
    const pictureFile = path.join(folder, 'picture.png');
    writeFileSync(journalFile, journal);
    const printed = execFileSync(
      keno,
      ['--headless', '--replay', journalFile, '--frames', String(framesRun)]
        .concat(['--screen', screen, '--scale', '2'])
        .concat(picture ? ['--screenshot', pictureFile] : ['--dump-state']),
      {env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}},
    );
    return picture ? readFileSync(pictureFile) : JSON.parse(printed.toString());
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}
