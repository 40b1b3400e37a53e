// Figures of the browser build in headless Chromium, for bench/README.md:
//   node web/test/measure.mjs [LOADS]
// the download (each file raw and gzip-compressed), the time from navigation to the first
// frame over LOADS fresh loads (default 5), and the time of each main-loop pass and between
// animation frames during one game's draw.
import {readdirSync, readFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {buildDir, landscape, startBrowser} from './phone.mjs';

const loads = Number(process.argv[2] ?? 5);
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const ms = (value) => `${value.toFixed(2)} ms`;
  return `median ${ms(at(0.5))}, p95 ${ms(at(0.95))}, max ${ms(sorted.at(-1))} (${sorted.length} frames)`;
};

let raw = 0;
let packed = 0;
for (const name of readdirSync(buildDir).filter((n) => /^index\.(html|js|wasm|data)$/.test(n))) {
  const bytes = readFileSync(path.join(buildDir, name));
  const gz = gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${name}: ${kb(bytes.length)} raw, ${kb(gz)} gzip`);
}
console.log(`total: ${kb(raw)} raw, ${kb(packed)} gzip`);

const browser = await startBrowser();
const firsts = [];
for (let i = 0; i < loads; ++i) {
  const phone = await browser.open(landscape);
  await phone.waitFor('first frame');
  firsts.push(
    await phone.page.evaluate(() => performance.getEntriesByName('first frame')[0].startTime),
  );
  await phone.close();
}
console.log(`navigation to first frame: ${firsts.map((t) => t.toFixed(0)).join(', ')} ms`);

// One game of ten spots at bet 10, the same every time (seed 10).
const phone = await browser.open(landscape, {query: '?seed=10'});
await phone.waitFor('first frame');
// A pass that makes a draw call of WebGL drew a frame; the others found nothing to change.
await phone.page.evaluate(() => {
  const drawn = (window.kenoDrawn = []);
  const idle = (window.kenoIdle = []);
  const gaps = (window.kenoGaps = []);
  const gl = window.Module.ctx;
  let began = 0;
  let drew = false;
  for (const call of ['drawArrays', 'drawElements']) {
    const original = gl[call].bind(gl);
    gl[call] = (...args) => {
      drew = true;
      return original(...args);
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
await phone.tap(480, 468);
await phone.page.waitForTimeout(400);
await phone.tap(679, 602);
await phone.page.waitForTimeout(400);
const spots = Array.from({length: 10}, (_, c) => [314 + 65 * c, 153]);
await phone.swipe(spots, {stepMillis: 60});
await phone.page.waitForTimeout(200);
const from = phone.lines.length;
await phone.page.evaluate(() => {
  for (const list of [window.kenoDrawn, window.kenoIdle, window.kenoGaps]) list.length = 0;
});
await phone.tap(803, 602);
await phone.waitFor('game over', {from, timeout: 60000});
const {drawn, idle, gaps} = await phone.page.evaluate(() => ({
  drawn: window.kenoDrawn,
  idle: window.kenoIdle,
  gaps: window.kenoGaps,
}));
console.log(`main-loop pass that drew a frame: ${summary(drawn)}`);
console.log(`main-loop pass with nothing to draw: ${summary(idle)}`);
console.log(`between animation frames: ${summary(gaps)}`);
await phone.close();
await browser.close();
