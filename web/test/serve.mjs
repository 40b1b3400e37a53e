// Serves a built web folder over HTTP, for the browser tests and for trying the game by hand:
//   node web/test/serve.mjs [FOLDER] [PORT] [HOST]     (defaults: build-web, 8000, 127.0.0.1)
// Only this machine can open it unless HOST says otherwise: 0.0.0.0 lets a phone on the same
// network in.
import {createReadStream} from 'node:fs';
import {networkInterfaces} from 'node:os';
import {stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

// Browsers compile .wasm while it downloads only when it is served with its own type.
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
};

// Resolves to {url, close()} once the server listens; port 0 picks a free port.
export function serve(folder, {port = 0, host = '127.0.0.1'} = {}) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    const info = file.startsWith(root + path.sep) ? await stat(file).catch(() => null) : null;
    if (!info || !info.isFile()) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': info.size,
      'Cache-Control': 'no-cache',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const {port: bound} = server.address();
      resolve({
        url: `http://${host}:${bound}/`,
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
  const [folder = path.join(here, '..', '..', 'build-web'), port = '8000', host] = process.argv.slice(2);
  const {url} = await serve(folder, {port: Number(port), host});
  console.log(`Serving ${path.resolve(folder)} at ${url}`);
  if (host === '0.0.0.0') {
    const {port: bound} = new URL(url);
    for (const address of Object.values(networkInterfaces()).flat()) {
      if (address.family === 'IPv4' && !address.internal) {
        console.log(`  on this network: http://${address.address}:${bound}/`);
      }
    }
  }
}
