// The service worker: the game's files of one build, kept in one cache named after the build,
// so the game starts without a network and never mixes the script of one build with the
// program of another. web/finish-build.mjs fills in the build and its files.
const build = '__KENO_BUILD__';
const files = __KENO_FILES__;
const cacheName = 'keno-' + build;

// Each file is asked of the server again, never taken from the HTTP cache as it stands: a host
// that lets browsers keep files for a while would otherwise hand a new build's worker the old
// build's script beside the new program. An unchanged file costs a short 304.
self.addEventListener('install', (event) => {
  const fresh = files.map((file) => new Request(file, {cache: 'no-cache'}));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(fresh)));
});

// A worker of a new build waits until no page of the old one is open: the next start of the
// game is the first of the new build. Then the old builds' caches go.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith('keno-') && name !== cacheName)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The build's own files from its cache (the page whatever its query); anything else from the
// network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(request, {ignoreSearch: request.mode === 'navigate'}))
      .then((cached) => cached ?? fetch(request)),
  );
});
