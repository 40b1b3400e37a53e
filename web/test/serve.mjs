// Serves a built web folder over HTTP, as a static host would: for the browser tests and for
// trying the game by hand:
//   node web/test/serve.mjs [--cert FILE --key FILE] [FOLDER] [PORT] [HOST]
//                                                      (defaults: build-web, 8000, 127.0.0.1)
// Only this machine can open it unless HOST says otherwise: 0.0.0.0 lets a phone on the same
// network in. Over plain http a phone does not count that as a secure context (no offline play,
// no installing); with a certificate and its key it is served over https (see README).
//
// A file with a brotli (.br) or gzip (.gz) twin beside it is sent as that twin to a browser that
// accepts it, with its own type and Content-Encoding; every answer has an ETag, so a browser or
// the service worker revalidates with a short 304.
import {createReadStream, readFileSync} from 'node:fs';
import {networkInterfaces} from 'node:os';
import {stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {createServer as createSecureServer} from 'node:https';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

// Browsers compile .wasm while it downloads only when it is served with its own type.
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.otf': 'font/otf',
  '.ico': 'image/x-icon',
};
// Preferred first.
const twins = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

function accepted(request) {
  return (request.headers['accept-encoding'] ?? '')
    .split(',')
    .map((part) => part.trim().split(';')[0]);
}

async function regularFile(file) {
  const info = await stat(file).catch(() => null);
  return info?.isFile() ? info : null;
}

// Resolves to {url, close()} once the server listens; port 0 picks a free port. `onSent` is
// told of each answer: {name, status, bytes (of the body), encoding}. `tls` ({cert, key}, PEM
// text) serves https. `encodings` limits the twins sent, as a host that only gzips would;
// `cacheControl` is the header of every answer (a host may let browsers keep files for a while,
// `max-age=600`).
export function serve(
  folder,
  {
    port = 0,
    host = '127.0.0.1',
    onSent,
    tls,
    encodings = twins.map(([name]) => name),
    cacheControl = 'no-cache',
  } = {},
) {
  const root = path.resolve(folder);
  const answer = async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    const info = file.startsWith(root + path.sep) ? await regularFile(file) : null;
    if (!info) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      onSent?.({name, status: 404, bytes: 0, encoding: 'identity'});
      return;
    }
    let sent = {file, info, encoding: 'identity'};
    const wanted = accepted(request);
    for (const [encoding, suffix] of twins) {
      const usable = wanted.includes(encoding) && encodings.includes(encoding);
      const twin = usable ? await regularFile(file + suffix) : null;
      if (twin) {
        sent = {file: file + suffix, info: twin, encoding};
        break;
      }
    }
    const etag = `"${sent.info.size.toString(36)}-${Math.floor(sent.info.mtimeMs).toString(36)}-${sent.encoding}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      // By default always asked again, answered with 304 while unchanged: a new build is seen
      // at once.
      'Cache-Control': cacheControl,
      ETag: etag,
      Vary: 'Accept-Encoding',
    };
    if (sent.encoding !== 'identity') headers['Content-Encoding'] = sent.encoding;
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, headers).end();
      onSent?.({name, status: 304, bytes: 0, encoding: sent.encoding});
      return;
    }
    response.writeHead(200, {...headers, 'Content-Length': sent.info.size});
    onSent?.({name, status: 200, bytes: sent.info.size, encoding: sent.encoding});
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent.file).pipe(response);
  };
  const server = tls ? createSecureServer(tls, answer) : createServer(answer);
  const scheme = tls ? 'https' : 'http';
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const {port: bound} = server.address();
      resolve({
        url: `${scheme}://${host}:${bound}/`,
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
          }),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const args = process.argv.slice(2);
  const option = (name) => {
    const at = args.indexOf(name);
    return at < 0 ? undefined : args.splice(at, 2)[1];
  };
  const cert = option('--cert');
  const key = option('--key');
  if (!cert !== !key) {
    console.error('serve.mjs: --cert and --key go together');
    process.exit(2);
  }
  const tls = cert ? {cert: readFileSync(cert), key: readFileSync(key)} : undefined;
  const [folder = path.join(here, '..', '..', 'build-web'), port = '8000', host] = args;
  const {url} = await serve(folder, {port: Number(port), host, tls});
  console.log(`Serving ${path.resolve(folder)} at ${url}`);
  if (host === '0.0.0.0') {
    const {port: bound} = new URL(url);
    for (const address of Object.values(networkInterfaces()).flat()) {
      if (address.family === 'IPv4' && !address.internal) {
        console.log(`  on this network: ${new URL(url).protocol}//${address.address}:${bound}/`);
      }
    }
  }
}
