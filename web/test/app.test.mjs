// The game as a phone app: Chromium judges it installable (a persistent profile, as installing
// needs), it plays offline from its service worker and keeps the save, a new build's worker
// keeps only that build's files and starts at the next start, and the first touch
// brings full screen and sound; the screen stays on during a draw, and hits and wins buzz
// while the sound is on.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {
  copyFileSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import {networkInterfaces, tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {brotliCompressSync, gzipSync} from 'node:zlib';
import {chromium} from 'playwright-core';

import {
  browserArgs,
  buildDir,
  executablePath,
  landscape,
  Phone,
  phoneContext,
  startBrowser,
} from './phone.mjs';
import {music, plainSeed, play, playTopRow, waitForStored} from './play.mjs';
import {serve} from './serve.mjs';

const controlled = (phone) =>
  phone.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {
    timeout: 20000,
  });

describe('installing', () => {
  let server;
  let profile;
  let context;

  before(async () => {
    server = await serve(buildDir);
    profile = mkdtempSync(path.join(tmpdir(), 'keno-profile-'));
    context = await chromium.launchPersistentContext(profile, {
      executablePath: executablePath(),
      args: browserArgs,
      ...phoneContext(landscape),
    });
  });
  after(async () => {
    await context?.close();
    await server?.close();
    rmSync(profile, {recursive: true, force: true});
  });

  test('Chromium finds the app installable: manifest, icons and a controlling worker', async () => {
    const phone = await Phone.inContext(context, server.url);
    await phone.page.goto(server.url);
    await phone.waitFor('first frame');
    await controlled(phone);
    const cdp = await context.newCDPSession(phone.page);
    const {url, errors, data} = await cdp.send('Page.getAppManifest');
    assert.ok(url.endsWith('/manifest.webmanifest'), url);
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'any'); // the game has an arrangement for either way
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);

    // Every icon, and the tab's, loads as a picture of the size it claims. A maskable one
    // fills its square; the others are a rounded tile, opaque inside (the middle 80% of the
    // square at least) on a transparent square.
    const tabIcon = await phone.page.evaluate(() =>
      document.getElementById('icon').getAttribute('href'),
    );
    assert.equal(tabIcon, 'icon-48.png');
    const icons = await phone.page.evaluate(
      (list) =>
        Promise.all(
          list.map(async ({src, sizes, purpose}) => {
            const response = await fetch(src);
            const bitmap = await createImageBitmap(await response.blob());
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d');
            context.drawImage(bitmap, 0, 0);
            const {data, width, height} = context.getImageData(0, 0, bitmap.width, bitmap.height);
            const inner = (x, y) =>
              x >= width * 0.1 && x < width * 0.9 && y >= height * 0.1 && y < height * 0.9;
            let seeThrough = 0;
            for (let y = 0; y < height; ++y) {
              for (let x = 0; x < width; ++x) {
                const wanted = purpose === 'maskable' || inner(x, y);
                seeThrough += wanted && data[(y * width + x) * 4 + 3] < 255;
              }
            }
            return {
              src,
              sizes,
              purpose,
              status: response.status,
              got: `${width}x${height}`,
              seeThrough,
              corner: data[3],
            };
          }),
        ),
      [...manifest.icons, {src: tabIcon, sizes: '48x48', purpose: 'any'}],
    );
    for (const icon of icons) {
      assert.deepEqual([icon.status, icon.got, icon.seeThrough], [200, icon.sizes, 0], icon.src);
      assert.equal(icon.corner, icon.purpose === 'maskable' ? 255 : 0, icon.src);
    }
    assert.deepEqual(manifest.icons.map((i) => i.purpose).sort(), ['any', 'any', 'maskable']);
  });
});

describe('offline play', () => {
  let browser;
  before(async () => (browser = await startBrowser()));
  after(async () => await browser?.close());

  test('a reload without a network plays a game by touch, and the save survives', async () => {
    const phone = await browser.open(landscape, {query: `?seed=${plainSeed}`});
    await phone.waitFor('first frame');
    await controlled(phone);
    const first = phone.record('loaded');

    await phone.context.setOffline(true);
    let from = phone.lines.length;
    await phone.page.reload();
    await phone.waitFor('first frame', {from});
    const playing = await playTopRow(phone);
    await phone.waitFor('game over', {from: playing, timeout: 60000});
    await waitForStored(phone);
    const played = phone.record('saved');
    assert.equal(played.credit, '5005');
    assert.notDeepEqual(played, first);
    await phone.screenshot('offline-game-over.png');

    await phone.context.setOffline(false);
    from = phone.lines.length;
    await phone.page.reload();
    await phone.waitFor('first frame', {from});
    assert.deepEqual(phone.record('loaded', from), played);
    await phone.close();
  });
});

// Puts `text` in `folder` as `name`, with its compressed twins, as a deploy would.
function deploy(folder, name, text) {
  const file = path.join(folder, name);
  writeFileSync(file, text);
  writeFileSync(file + '.gz', gzipSync(text));
  writeFileSync(file + '.br', brotliCompressSync(text));
}

describe('a new build on a host that lets browsers keep its files', () => {
  let browser;
  let folder;
  before(async () => {
    folder = mkdtempSync(path.join(tmpdir(), 'keno-host-'));
    for (const name of readdirSync(buildDir)) {
      const file = path.join(buildDir, name);
      if (statSync(file).isFile()) copyFileSync(file, path.join(folder, name));
    }
    browser = await startBrowser({folder, cacheControl: 'max-age=3600'});
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, {recursive: true, force: true});
  });

  test('its worker keeps every file of the new build, which starts at the next start', async () => {
    const phone = await browser.open(landscape);
    await phone.waitFor('first frame');
    await controlled(phone);

    // The next build: another script, and the worker named after it.
    const mark = '\n// the next build\n';
    const worker = readFileSync(path.join(folder, 'sw.js'), 'utf8');
    const build = worker.match(/'([0-9a-f]{16})'/)[1];
    deploy(folder, 'index.js', readFileSync(path.join(folder, 'index.js'), 'utf8') + mark);
    const nextBuild = build.split('').reverse().join('');
    deploy(folder, 'sw.js', worker.replace(build, nextBuild));
    const nextCache = 'keno-' + nextBuild;
    const isNext = (text) => text.endsWith('// the next build\n');
    const script = (page) => page.evaluate(async () => (await fetch('index.js')).text());

    // Loading the page looks for a new worker: it installs and waits for the old build's page.
    let from = phone.lines.length;
    await phone.page.reload();
    await phone.waitFor('first frame', {from});
    const waiting = await phone.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      for (let i = 0; i < 200 && !registration.waiting; ++i)
        await new Promise((done) => setTimeout(done, 100));
      return Boolean(registration.waiting);
    });
    assert.ok(waiting, 'no new worker installed');
    const kept = await phone.page.evaluate(async (name) => {
      const response = await (await caches.open(name)).match('index.js');
      return response ? response.text() : '';
    }, nextCache);
    assert.ok(isNext(kept), "the new build's cache holds the old build's script");
    assert.ok(!isNext(await script(phone.page)), 'the new build took over a running game');

    // The next start of the game is the new build's, and the old build's cache is gone.
    await phone.page.close();
    const next = await phone.beside();
    await next.waitFor('first frame');
    for (let reload = 0; reload < 5 && !isNext(await script(next.page)); ++reload) {
      from = next.lines.length;
      await next.page.reload();
      await next.waitFor('first frame', {from});
    }
    assert.ok(isNext(await script(next.page)), 'the new build did not start');
    const left = await next.page.evaluate(async () =>
      (await caches.keys()).filter((name) => name.startsWith('keno-')),
    );
    assert.deepEqual(left, [nextCache]);
    await next.close();
  });
});

// Run in a page before its scripts: records the samples the game's sound sends to the audio
// context, the screen wake locks and the vibrations.
function recordDevices() {
  window.kenoHeard = 0;
  // Every orientation the page would hold the screen in.
  window.kenoOrientationLocks = [];
  screen.orientation.lock = (orientation) => {
    window.kenoOrientationLocks.push(orientation);
    return Promise.resolve();
  };
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    let handler = null;
    Object.defineProperty(node, 'onaudioprocess', {
      get: () => handler,
      set: (f) => {
        handler = f;
      },
    });
    node.addEventListener('audioprocess', (event) => {
      if (handler) handler(event);
      if (event.outputBuffer.getChannelData(0).some((v) => v !== 0)) window.kenoHeard += 1;
    });
    return node;
  };
  window.kenoLocks = [];
  const request = navigator.wakeLock.request.bind(navigator.wakeLock);
  navigator.wakeLock.request = async (type) => {
    const lock = await request(type);
    window.kenoLocks.push(lock);
    return lock;
  };
  window.kenoBuzzes = [];
  navigator.vibrate = (pattern) => {
    window.kenoBuzzes.push(pattern);
    return true;
  };
}

describe('phone habits', () => {
  let browser;
  before(async () => (browser = await startBrowser()));
  after(async () => await browser?.close());

  const held = (phone) =>
    phone.page.evaluate(() => window.kenoLocks.filter((lock) => !lock.released).length);
  const buzzes = (phone) => phone.page.evaluate(() => window.kenoBuzzes.splice(0));

  test('the first touch gives full screen, locks no orientation and starts the sound with its own click', async () => {
    const phone = await browser.open(landscape, {init: recordDevices});
    await phone.waitFor('first frame');
    await phone.page.waitForTimeout(300);
    assert.equal(await phone.page.evaluate(() => window.kenoHeard), 0);
    await phone.tap(...play); // the button's click is the first sound
    await phone.waitFor('full screen');
    await phone.page.waitForFunction(() => window.kenoHeard > 0, null, {timeout: 3000});
    const now = await phone.page.evaluate(() => ({
      state: window.kenoAudioContexts[0]?.state,
      fullscreen: document.fullscreenElement === document.documentElement,
      locks: window.kenoOrientationLocks, // the phone may turn either way
    }));
    assert.deepEqual(now, {state: 'running', fullscreen: true, locks: []});
    await phone.close();
  });

  test('the screen stays on from START to the end of the game; hits and the win buzz', async () => {
    const phone = await browser.open(landscape, {query: `?seed=${plainSeed}`, init: recordDevices});
    await phone.waitFor('first frame');
    const playing = await playTopRow(phone);
    await phone.page.waitForTimeout(300);
    assert.equal(await held(phone), 1);
    await phone.waitFor('game over', {from: playing, timeout: 60000});
    await phone.page.waitForTimeout(300);
    assert.equal(await held(phone), 0);
    const buzzed = await buzzes(phone);
    assert.ok(buzzed.includes(25), JSON.stringify(buzzed));
    assert.ok(
      buzzed.some((b) => Array.isArray(b)),
      JSON.stringify(buzzed),
    );

    // With the sound off, the same game again buzzes not at all.
    await phone.page.keyboard.press('Escape');
    await phone.waitFor('screen GameStart', {from: playing});
    let from = phone.lines.length;
    await phone.tap(...music);
    await phone.waitFor(/^saved /, {from});
    assert.equal(phone.record('saved', from).music, '2');
    await waitForStored(phone);
    from = phone.lines.length;
    await phone.page.reload();
    await phone.waitFor('first frame', {from});
    const silent = await playTopRow(phone);
    await phone.waitFor('game over', {from: silent, timeout: 60000});
    assert.deepEqual(await buzzes(phone), []);
    await phone.close();
  });

  test('a draw left for the lobby lets the screen sleep there', async () => {
    const phone = await browser.open(landscape, {query: `?seed=${plainSeed}`, init: recordDevices});
    await phone.waitFor('first frame');
    const playing = await playTopRow(phone);
    await phone.page.waitForTimeout(300);
    assert.equal(await held(phone), 1);
    await phone.page.keyboard.press('Escape'); // Back during the draw: to the lobby
    const lobby = await phone.waitFor('screen GameStart', {from: playing});
    await phone.waitFor('game over', {from: lobby});
    await phone.page.waitForTimeout(300);
    assert.equal(await held(phone), 0);
    await phone.close();
  });
});

// The README's way to a phone without a cable: over plain http from another machine the page is
// no secure context (no worker, no installing); over https with a certificate made by openssl
// for the computer's address, which the phone trusts, it is.
describe('reaching a phone on the same network', () => {
  const address = Object.values(networkInterfaces())
    .flat()
    .find((a) => a.family === 'IPv4' && !a.internal)?.address;
  let folder;
  let browser;
  const servers = [];

  before(async () => {
    if (!address) return;
    folder = mkdtempSync(path.join(tmpdir(), 'keno-tls-'));
    const [key, cert] = [path.join(folder, 'key.pem'), path.join(folder, 'cert.pem')];
    // The README's command.
    const made = `openssl req -x509 -newkey rsa:2048 -nodes -days 30 -keyout '${key}'
      -out '${cert}' -subj /CN=Keno -addext subjectAltName=IP:${address}`;
    execFileSync('sh', ['-c', made.replace(/\n\s*/g, ' ')], {stdio: 'ignore'});
    // As on a phone that installed the certificate: Chromium trusts its key.
    const spki = execFileSync(
      'sh',
      [
        '-c',
        `openssl x509 -in '${cert}' -pubkey -noout | openssl pkey -pubin -outform der |
        openssl dgst -sha256 -binary | base64`.replace(/\n\s*/g, ' '),
      ],
      {encoding: 'utf8'},
    ).trim();
    const tls = {key: readFileSync(key), cert: readFileSync(cert)};
    servers.push(await serve(buildDir, {host: address}));
    servers.push(await serve(buildDir, {host: address, tls}));
    browser = await chromium.launch({
      executablePath: executablePath(),
      args: [...browserArgs, `--ignore-certificate-errors-spki-list=${spki}`],
    });
  });
  after(async () => {
    await browser?.close();
    for (const server of servers) await server.close();
    if (folder) rmSync(folder, {recursive: true, force: true});
  });

  const skip = address ? false : 'this machine has no network address';
  test('plain http is no secure context; https with a trusted certificate is', {skip}, async () => {
    const seen = [];
    for (const server of servers) {
      const context = await browser.newContext(phoneContext(landscape));
      const phone = await Phone.inContext(context, server.url);
      await phone.page.goto(server.url);
      await phone.waitFor('first frame');
      const secure = await phone.page.evaluate(() => window.isSecureContext);
      if (secure) await controlled(phone);
      const worker = await phone.page.evaluate(() => Boolean(navigator.serviceWorker?.controller));
      seen.push({scheme: new URL(server.url).protocol, secure, worker});
      await context.close();
    }
    assert.deepEqual(seen, [
      {scheme: 'http:', secure: false, worker: false},
      {scheme: 'https:', secure: true, worker: true},
    ]);
  });
});
