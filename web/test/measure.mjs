// Figures of the browser build in headless Chromium, for bench/README.md, for one build or for
// several side by side in one run:
//   node web/test/measure.mjs [--loads N] [--encoding br|gzip] [BUILD_DIR...]
//                                                    (default: build-web, 3 loads, brotli)
// Each build is served as a static host serves it, with its precompressed twins where it has
// them (web/test/serve.mjs): brotli, or gzip only as a host that only gzips. For each:
// - the bytes of a first visit with service workers blocked (as the network carried them,
//   by file), and apart from them what the service worker's precache then fetches;
// - navigation to the first frame with an empty cache on Chrome's slow 4G profile (150 ms round
//   trip, 1.6 Mbit/s down, 750 kbit/s up, set through CDP on the page, workers blocked);
// - navigation to the first frame on a second visit, offline, served by the service worker;
// - the time of each main-loop pass and between animation frames during one game's draw.
import path from 'node:path';

import {buildDir, fitLayout, landscape, startBrowser} from './phone.mjs';
import {throughSpots, topRow} from './play.mjs';

const args = process.argv.slice(2);
let loads = 3;
if (args[0] === '--loads') {
  loads = Number(args[1]);
  args.splice(0, 2);
}
let encoding = 'br';
if (args[0] === '--encoding') {
  encoding = args[1];
  args.splice(0, 2);
}
const builds = args.length ? args.map((a) => path.resolve(a)) : [buildDir];
const slow4g = {offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750};

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const ms = (value) => `${value.toFixed(0)} ms`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const f = (value) => `${value.toFixed(2)} ms`;
  return `median ${f(at(0.5))}, p95 ${f(at(0.95))}, max ${f(sorted.at(-1))} (${sorted.length} frames)`;
};
const firstFrame = (phone) =>
  phone.page.evaluate(() => performance.getEntriesByName('first frame')[0].startTime);

// The bytes each file took on the wire (compressed as sent, headers left out).
async function firstVisit(browser) {
  const phone = await browser.open(landscape, {serviceWorkers: 'block', open: false});
  const cdp = await phone.context.newCDPSession(phone.page);
  await cdp.send('Network.enable');
  const urls = new Map();
  const bytes = new Map();
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => {
    const name = new URL(urls.get(e.requestId)).pathname.slice(1) || '(page)';
    bytes.set(name, (bytes.get(name) ?? 0) + e.encodedDataLength);
  });
  await phone.page.goto(browser.url);
  await phone.waitFor('first frame');
  await phone.page.waitForTimeout(1500); // the icons and anything else the page asks for
  await phone.close();
  return bytes;
}

// What the server sends to a first visit with the worker allowed, less the same visit without.
async function precache(browser, sent, withoutWorker) {
  const phone = await browser.open(landscape, {open: false});
  const from = sent.length;
  await phone.page.goto(browser.url);
  await phone.waitFor('first frame');
  const controlled = await phone.page
    .waitForFunction(() => navigator.serviceWorker?.controller, null, {timeout: 15000})
    .then(() => true)
    .catch(() => false);
  await phone.page.waitForTimeout(500);
  await phone.close();
  const body = sent.slice(from).reduce((sum, s) => sum + s.bytes, 0);
  return controlled ? body - withoutWorker : null;
}

async function slowFirstFrames(browser) {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const phone = await browser.open(landscape, {serviceWorkers: 'block', network: slow4g});
    await phone.waitFor('first frame', {timeout: 60000});
    times.push(await firstFrame(phone));
    await phone.close();
  }
  return times;
}

async function offlineFirstFrames(browser) {
  const phone = await browser.open(landscape);
  await phone.waitFor('first frame');
  const controlled = await phone.page
    .waitForFunction(() => navigator.serviceWorker?.controller, null, {timeout: 15000})
    .then(() => true)
    .catch(() => false);
  if (!controlled) {
    await phone.close();
    return null;
  }
  await phone.context.setOffline(true);
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const from = phone.lines.length;
    await phone.page.reload();
    await phone.waitFor('first frame', {from});
    times.push(await firstFrame(phone));
  }
  await phone.close();
  return times;
}

// One game of ten spots at bet 10, the same every time (seed 10).
async function drawFrames(browser) {
  const phone = await browser.open(landscape, {query: '?seed=10', serviceWorkers: 'block'});
  await phone.waitFor('first frame');
  // A pass that makes a draw call of WebGL drew a frame; the others found nothing to change.
  await phone.page.evaluate(() => {
    const drawn = (window.kenoDrawn = []);
    const idle = (window.kenoIdle = []);
    const gaps = (window.kenoGaps = []);
    // The program's own WebGL context: asked again for its kind, the canvas returns it.
    const canvas = document.querySelector('canvas');
    const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
    let began = 0;
    let drew = false;
    for (const call of ['drawArrays', 'drawElements']) {
      const original = gl[call].bind(gl);
      gl[call] = (...a) => {
        drew = true;
        return original(...a);
      };
    }
    window.Module.preMainLoop = () => {
      const now = performance.now();
      if (began) gaps.push(now - began);
      began = now;
      drew = false;
    };
    window.Module.postMainLoop = () => (drew ? drawn : idle).push(performance.now() - began);
  });
  await tapAt(phone, 'Play', [480, 468]);
  await phone.page.waitForTimeout(400);
  await tapAt(phone, 'BetMax', [679, 602]);
  await phone.page.waitForTimeout(400);
  await phone.swipe(await topRowWay(phone), {stepMillis: 60});
  await phone.page.waitForTimeout(200);
  const from = phone.lines.length;
  await phone.page.evaluate(() => {
    for (const list of [window.kenoDrawn, window.kenoIdle, window.kenoGaps]) list.length = 0;
  });
  await tapAt(phone, 'StartRoll', [803, 602]);
  await phone.waitFor('game over', {from, timeout: 60000});
  const result = await phone.page.evaluate(() => ({
    drawn: window.kenoDrawn,
    idle: window.kenoIdle,
    gaps: window.kenoGaps,
  }));
  await phone.close();
  return result;
}

// A build from before the arrangements has no Module['arrangement'] and shows the layout whole,
// fitted into the page: its objects are touched at their layout points through that fit.
const arranged = (phone) =>
  phone.page.evaluate(() => typeof window.Module.arrangement === 'function');

function inCabinet([x, y]) {
  const fit = fitLayout(landscape.width, landscape.height);
  return [fit.x + x * fit.scale, fit.y + y * fit.scale];
}

async function tapAt(phone, name, layoutPoint) {
  if (await arranged(phone)) return phone.tap(name);
  const [x, y] = inCabinet(layoutPoint);
  return phone.page.touchscreen.tap(x, y);
}

async function topRowWay(phone) {
  if (await arranged(phone)) return throughSpots(await phone.state(), topRow);
  return topRow.map((k) => inCabinet([314 + 65 * (k - 1), 153]));
}

for (const folder of builds) {
  const sent = [];

  const encodings = encoding === 'gzip' ? ['gzip'] : ['br', 'gzip'];
  const browser = await startBrowser({folder, onSent: (s) => sent.push(s), encodings});
  try {
    console.log(`== ${folder} (served with ${encoding})`);
    let from = sent.length;
    const visit = await firstVisit(browser);
    const served = sent.slice(from).reduce((sum, s) => sum + s.bytes, 0);
    let total = 0;
    for (const [name, bytes] of visit) {
      total += bytes;
      console.log(`  ${name}: ${kb(bytes)}`);
    }
    console.log(`first visit, workers blocked: ${kb(total)} on the wire (${kb(served)} of bodies)`);
    const extra = await precache(browser, sent, served);
    console.log(`service worker's precache: ${extra === null ? 'no worker' : kb(extra)} more`);
    const slow = await slowFirstFrames(browser);
    console.log(
      `slow 4G, empty cache, to first frame: ${slow.map(ms).join(', ')} (median ${ms(median(slow))})`,
    );
    const offline = await offlineFirstFrames(browser);
    console.log(
      offline
        ? `second visit offline, to first frame: ${offline.map(ms).join(', ')} (median ${ms(median(offline))})`
        : 'second visit offline: no service worker',
    );
    const {drawn, idle, gaps} = await drawFrames(browser);
    console.log(`main-loop pass that drew a frame: ${summary(drawn)}`);
    console.log(`main-loop pass with nothing to draw: ${summary(idle)}`);
    console.log(`between animation frames: ${summary(gaps)}`);
  } finally {
    await browser.close();
  }
}
