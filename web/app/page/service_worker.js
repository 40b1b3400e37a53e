// Offline play. The worker is registered once the game runs, so its precache does not compete
// with the first download (and finds the files in the HTTP cache); the tab's icon likewise.
export function keepForOffline(window, log = console.log) {
  window.document.getElementById('icon').href = 'icon-48.png';
  const navigator = window.navigator;
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    log('no offline play: ' + error.message);
  });
}
