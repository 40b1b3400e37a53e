// Where the bytes of the web build's program are: its sections, and its code and data by the
// library they come from, each raw and as gzip -9 and brotli would send it.
//   [KENO_WEB_DEPS=DIR] node web/size-report.mjs [BUILD_DIR]     (default: build-web)
// Function names come from index.html.symbols (the link's --emit-symbol-map), the library of each
// name from llvm-nm over the libraries and the game's objects; the data of the fonts is found
// by their size (generated/embedded_fonts.cpp). Each library's share is compressed on its own, so the shares add up to a
// little more than the whole compresses to.
import {execFileSync} from 'node:child_process';
import {existsSync, readdirSync, readFileSync, statSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = path.resolve(process.argv[2] ?? path.join(here, '..', 'build-web'));
const wasm = readFileSync(path.join(buildDir, 'index.wasm'));

// ---- The program's sections ----
function leb(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const b = bytes[at++];
    value += (b & 0x7f) * 2 ** shift;
    shift += 7;
    if (!(b & 0x80)) return [value, at];
  }
}
const sectionNames = [
  'custom',
  'type',
  'import',
  'function',
  'table',
  'memory',
  'global',
  'export',
  'start',
  'element',
  'code',
  'data',
  'data count',
];
const sections = [];
for (let at = 8; at < wasm.length;) {
  const id = wasm[at];
  const [size, start] = leb(wasm, at + 1);
  sections.push({id, name: sectionNames[id] ?? `#${id}`, start, size, header: start - at});
  at = start + size;
}
const section = (name) => sections.find((s) => s.name === name);

// Imported functions come before the program's own in the function index space.
function importedFunctions() {
  const s = section('import');
  if (!s) return 0;
  let [count, at] = leb(wasm, s.start);
  let functions = 0;
  const skipName = () => {
    const [length, next] = leb(wasm, at);
    at = next + length;
  };
  for (let i = 0; i < count; ++i) {
    skipName();
    skipName();
    const kind = wasm[at++];
    if (kind === 0) {
      functions += 1;
      [, at] = leb(wasm, at);
    } else if (kind === 1) {
      at += 1;
      const flags = wasm[at++];
      [, at] = leb(wasm, at);
      if (flags & 1) [, at] = leb(wasm, at);
    } else if (kind === 2) {
      const flags = wasm[at++];
      [, at] = leb(wasm, at);
      if (flags & 1) [, at] = leb(wasm, at);
    } else {
      at += 2; // a global: its type and mutability
    }
  }
  return functions;
}

// Each function's body, by its index.
function bodies() {
  const s = section('code');
  let [count, at] = leb(wasm, s.start);
  const first = importedFunctions();
  const list = [];
  for (let i = 0; i < count; ++i) {
    const [size, start] = leb(wasm, at);
    list.push({index: first + i, start: at, end: start + size});
    at = start + size;
  }
  return list;
}

// ---- Which library each name comes from ----
function archives() {
  const found = [];
  // web/build.sh keeps them in KENO_WEB_DEPS when it is set, else in the build's deps/.
  const deps = process.env.KENO_WEB_DEPS ?? path.join(buildDir, 'deps');
  const prefix = path.join(deps, 'prefix', 'lib');
  if (existsSync(prefix)) {
    for (const name of readdirSync(prefix)) {
      if (name.endsWith('.a'))
        found.push([name.replace(/^lib|\.a$/g, ''), path.join(prefix, name)]);
    }
  }
  // emscripten's own libraries (libc, libc++, malloc...), as the link found them.
  const cache = execFileSync('em-config', ['CACHE'], {encoding: 'utf8'}).trim();
  const system = path.join(cache, 'sysroot', 'lib', 'wasm32-emscripten');
  if (existsSync(system)) {
    for (const name of readdirSync(system)) {
      if (name.endsWith('.a'))
        found.push([name.replace(/^lib|\.a$/g, ''), path.join(system, name)]);
    }
  }
  return found;
}

function gameObjects(folder, list = []) {
  for (const entry of readdirSync(folder, {withFileTypes: true})) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) gameObjects(full, list);
    else if (entry.name.endsWith('.o')) list.push(full);
  }
  return list;
}

function definedNames(files) {
  const text = execFileSync(
    'llvm-nm',
    ['--defined-only', '--demangle', '--format=just-symbols', ...files],
    {
      encoding: 'utf8',
      maxBuffer: 1 << 28,
      stdio: ['ignore', 'pipe', 'ignore'],
    },
  );
  return text.split('\n').filter(Boolean);
}

// The variants of one emscripten library (-mt, -noexcept, -debug...) are taken as one; the
// libraries every program links come first, so that a name they define is theirs.
const family = (library) => library.split('-')[0];
const linkedFirst = ['c', 'compiler_rt', 'dlmalloc', 'c++abi', 'c++', 'GL', 'html5', 'stubs'];
const order = ([library]) => {
  const at = linkedFirst.indexOf(family(library));
  return at < 0 ? linkedFirst.length : at;
};

// The game's own code by its namespaces; what the C++ library's templates make for it is the
// C++ library's.
const gameSpaces = /^(app|art|core|controls|fx|game|platform|screens|ads|web)::|^(main|frame)$/;

const owner = new Map();
const claim = (names, library) => {
  for (const name of names) if (!owner.has(name)) owner.set(name, library);
};
const libraries = archives();
for (const [library, file] of libraries.filter(
  ([name]) => !name.includes('-') && /^(SDL|freetype)/.test(name),
)) {
  claim(definedNames([file]), library);
}
const objects = path.join(buildDir, 'CMakeFiles', 'keno_web.dir');
const ownNames = new Set(definedNames(gameObjects(objects)));
for (const [library, file] of libraries
  .filter(([name]) => !/^(SDL|freetype)/.test(name))
  .sort((a, b) => order(a) - order(b))) {
  claim(definedNames([file]), family(library));
}

// The symbol map writes a name's spaces, commas and brackets as \xx escapes.
const unescape = (name) =>
  name.replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
const symbols = new Map();
for (const line of readFileSync(path.join(buildDir, 'index.html.symbols'), 'utf8').split('\n')) {
  const colon = line.indexOf(':');
  if (colon > 0) symbols.set(Number(line.slice(0, colon)), unescape(line.slice(colon + 1)));
}

function libraryOf(name) {
  if (!name) return 'unnamed';
  const base = name.replace(/\.\d+$/, '');
  if (/^(SDL|freetype)/.test(owner.get(base) ?? '')) return owner.get(base);
  if (gameSpaces.test(base)) return 'the game';
  if (base.startsWith('CSimpleIni') || base.startsWith('SI_')) return 'SimpleIni (in the game)';
  if (
    /^(std::|void std::|bool std::|char std::|int std::|unsigned|long|__cxx|__cxa|operator)/.test(
      base,
    ) ||
    base.includes('std::__2::')
  ) {
    return 'c++ (the C++ library)';
  }
  if (owner.has(base)) return owner.get(base);
  if (ownNames.has(base)) return 'the game';
  if (base.startsWith('emscripten_') || base.startsWith('__')) return 'emscripten runtime';
  return 'other';
}

// ---- The fonts in the data ----
// As generated/embedded_fonts.cpp holds them: each a named array of bytes.
function fontBytes() {
  const text = readFileSync(path.join(buildDir, 'generated', 'embedded_fonts.cpp'), 'utf8');
  return [...text.matchAll(/const unsigned char (\w+)\[\] = \{([^}]*)\}/g)].map(
    ([, name, body]) => ({
      name,
      bytes: Buffer.from(body.split(',').filter(Boolean).map(Number)),
    }),
  );
}

// ---- Report ----
const gzip = (bytes) => gzipSync(bytes, {level: 9}).length;
const brotli = (bytes) =>
  brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}}).length;
const kib = (n) => (n / 1024).toFixed(1);
const row = (name, parts) => {
  const bytes = Buffer.concat(parts);
  return `| ${name} | ${kib(bytes.length)} | ${kib(gzip(bytes))} | ${kib(brotli(bytes))} |`;
};
const header = (what) => [`| ${what} | KiB | gzip -9 KiB | brotli KiB |`, '|---|---|---|---|'];

console.log(`index.wasm: ${kib(statSync(path.join(buildDir, 'index.wasm')).size)} KiB\n`);
console.log(header('Section').join('\n'));
for (const s of sections) console.log(row(s.name, [wasm.subarray(s.start, s.start + s.size)]));

const byLibrary = new Map();
for (const body of bodies()) {
  const library = libraryOf(symbols.get(body.index));
  if (!byLibrary.has(library)) byLibrary.set(library, []);
  byLibrary.get(library).push(wasm.subarray(body.start, body.end));
}
const sorted = [...byLibrary].sort(
  (a, b) => b[1].reduce((n, p) => n + p.length, 0) - a[1].reduce((n, p) => n + p.length, 0),
);
console.log('\n' + header('Code by library').join('\n'));
for (const [library, parts] of sorted) console.log(row(library, parts));

// The linker splits the data at runs of zeros, so the fonts are counted by their own size.
const data = section('data');
let rest = data.size;
console.log('\n' + header('Data').join('\n'));
for (const font of fontBytes()) {
  console.log(row(`${font.name} (embedded)`, [font.bytes]));
  rest -= font.bytes.length;
}
console.log(`| everything else (tables, text, shaders) | ${kib(rest)} | | |`);
