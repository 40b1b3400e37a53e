// The browser side of the web tests: Debian's Chromium through playwright-core, a phone-sized
// touch context on the served build, the lines the game prints on the console, and touches at
// points of the game's 960 x 640 layout.
import assert from 'node:assert/strict';
import {accessSync, constants, mkdirSync} from 'node:fs';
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
// A phone held sideways (CSS pixels), and the same phone upright.
export const landscape = {width: 844, height: 390};
export const portrait = {width: 390, height: 844};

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

// Starts the server and the browser; returns {open(viewport, options), close()}.
export async function startBrowser() {
  mkdirSync(shots, {recursive: true});
  const server = await serve(buildDir);
  const browser = await chromium.launch({
    executablePath: onPath('chromium'),
    // Root cannot use Chromium's sandbox; the page is our own, served from this machine.
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'],
  });
  return {
    url: server.url,
    open: (viewport, options) => openPhone(browser, server.url, viewport, options),
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

// A touch phone on the page (its own storage, as a new browser profile); `throttle` slows its
// downloads to that many bytes a second.
async function openPhone(browser, url, viewport, {query = '', route, throttle} = {}) {
  const context = await browser.newContext({
    viewport,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  const phone = new Phone(context, page);
  if (route) await page.route(route.pattern, route.handler);
  if (throttle) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: 0,
      downloadThroughput: throttle,
      uploadThroughput: -1,
    });
  }
  await page.goto(url + query);
  return phone;
}

class Phone {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.lines = [];
    page.on('console', (message) => this.lines.push(message.text()));
    page.on('pageerror', (error) => this.lines.push(`page error: ${error.message}`));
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

  // The page point of a layout point, through the letterboxed canvas.
  async pagePoint(x, y) {
    const box = await this.page.locator('#canvas').boundingBox();
    return {x: box.x + (x * box.width) / layout.width, y: box.y + (y * box.height) / layout.height};
  }

  async tap(x, y) {
    const at = await this.pagePoint(x, y);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // One finger put down at the first point, drawn through the others, and lifted.
  async swipe(points, {stepMillis = 30} = {}) {
    const cdp = await this.context.newCDPSession(this.page);
    const touch = async (type, point) =>
      cdp.send('Input.dispatchTouchEvent', {type, touchPoints: point ? [point] : []});
    const [first, ...rest] = await Promise.all(points.map(([x, y]) => this.pagePoint(x, y)));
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
