// The last step of web/build.sh, after the link: makes the linked page an installable,
// offline web app and packs it for a static host.
//   node web/finish-build.mjs BUILD_DIR
// - index.html gets the page's own part (web/app/page.html, with its script: the modules of
//   web/app/page/ bundled by esbuild into one inline script) and learns the program's size, for
//   its loading line (a host that compresses sends the compressed length); emcc's page is kept
//   as index.linked.html, so that this step can run again after a change of the page;
// - the page's screens get their font, title.otf (the program's cut-down title face, from the
//   build's generated/), beside sign.jpg, painted with the icons;
// - the manifest goes beside it, and sw.js with this build's name (a hash of its files) and
//   the list of files it keeps;
// - every text file and the program get a brotli (.br) and a gzip (.gz) twin, which
//   web/test/serve.mjs and static hosts send to browsers that accept them; the gzip twin is
//   zopfli's (Debian's zopfli, which web/build.sh installs), 5 % smaller than gzip -9.
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {existsSync, readFileSync, statSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants} from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = path.resolve(process.argv[2] ?? path.join(here, '..', 'build-web'));
const at = (name) => path.join(buildDir, name);

const painted = [
  'icon-48.png',
  'icon-192.png',
  'icon-512.png',
  'icon-maskable-512.png',
  'sign.jpg',
];
for (const icon of painted) {
  if (!existsSync(at(icon))) throw new Error(`${at(icon)} is missing: the icons are painted first`);
}
const titleFont = at(path.join('generated', 'subset-BebasNeue-Bold.otf'));
if (!existsSync(titleFont)) throw new Error(`${titleFont} is missing: the program is built first`);

// The page's modules as one script, in the page's own scope: an immediately called function,
// minified by esbuild (its own names only: the properties it shares with the program are the
// quoted ones the program keeps, and the closure compiler never sees this script); 3 KB less
// with gzip. esbuild comes from web/tools (web/build.sh installs it).
function pageScript() {
  const tools = path.join(here, 'tools');
  let esbuild;
  try {
    esbuild = createRequire(path.join(tools, 'package.json'))('esbuild');
  } catch {
    throw new Error(`no esbuild in ${tools}: run web/build.sh, or npm ci there`);
  }
  const bundled = esbuild.buildSync({
    entryPoints: [path.join(here, 'app', 'page', 'main.js')],
    bundle: true,
    format: 'iife',
    charset: 'utf8',
    minify: true,
    write: false,
    logLevel: 'warning',
    absWorkingDir: here,
  });
  const script = bundled.outputFiles[0].text;
  if (script.toLowerCase().includes('</script')) throw new Error('the page script ends its tag');
  return script;
}

// Writes only what changed, so that the compressed twins of the rest stay as they are.
function update(name, text) {
  if (existsSync(at(name)) && readFileSync(at(name), 'utf8') === text) return;
  writeFileSync(at(name), text);
}

const partMarker = '<!-- web/app/page.html -->';
const scriptMarker = '<!-- web/app/page/main.js, bundled -->';
const sizeMarker = '__KENO_WASM_BYTES__';
const linked = readFileSync(at('index.html'), 'utf8');
if (linked.includes(partMarker)) writeFileSync(at('index.linked.html'), linked);
const shell = readFileSync(at('index.linked.html'), 'utf8');
const part = readFileSync(path.join(here, 'app', 'page.html'), 'utf8').replace(
  scriptMarker,
  () => `<script>\n${pageScript()}</script>`,
);
update(
  'index.html',
  shell
    .replace(partMarker, () => part)
    .replaceAll(sizeMarker, String(statSync(at('index.wasm')).size)),
);
if (
  !existsSync(at('title.otf')) ||
  !readFileSync(titleFont).equals(readFileSync(at('title.otf')))
) {
  writeFileSync(at('title.otf'), readFileSync(titleFont));
}
update(
  'manifest.webmanifest',
  readFileSync(path.join(here, 'app', 'manifest.webmanifest'), 'utf8'),
);

// What the worker keeps: the page under both its names, and everything the page loads.
const kept = [
  'index.html',
  'index.js',
  'index.wasm',
  'title.otf',
  'manifest.webmanifest',
  ...painted,
];
const hash = createHash('sha256');
for (const name of kept) hash.update(name).update(readFileSync(at(name)));
const build = hash.digest('hex').slice(0, 16);
const worker = readFileSync(path.join(here, 'app', 'sw.js'), 'utf8')
  .replace('__KENO_BUILD__', build)
  .replace('__KENO_FILES__', JSON.stringify(['./', ...kept]));
update('sw.js', worker);

// A gzip stream of the file, as zopfli packs it: any gzip reader takes it, in fewer bytes.
function zopfli(file) {
  try {
    return execFileSync('zopfli', ['-c', file], {maxBuffer: 1 << 28});
  } catch (error) {
    if (error.code === 'ENOENT') throw new Error("no zopfli: run web/build.sh (Debian's zopfli)");
    throw error;
  }
}

// Compressed twins, made again only for files that changed (brotli's best takes seconds).
const packed = [
  'index.html',
  'index.js',
  'index.wasm',
  'title.otf',
  'manifest.webmanifest',
  'sw.js',
];
for (const name of packed) {
  const source = at(name);
  const changed = statSync(source).mtimeMs;
  const stale = (twin) => !existsSync(twin) || statSync(twin).mtimeMs < changed;
  const bytes = readFileSync(source);
  if (stale(source + '.br')) {
    writeFileSync(
      source + '.br',
      brotliCompressSync(bytes, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }),
    );
  }
  if (stale(source + '.gz')) writeFileSync(source + '.gz', zopfli(source));
}
console.log(`Finished build ${build} in ${buildDir}`);
