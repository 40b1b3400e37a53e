// The screen stays on during a draw: a Screen Wake Lock, held while the game asks for it and
// asked again when the page comes back into view (the browser lets it go while it is hidden).
export function createScreenKeeper(wakeLock, document, log = console.log) {
  let wanted = false;
  let held = null;
  let asking = false;

  function keepScreenOn(on) {
    wanted = on;
    if (on) ask();
    else if (held) {
      const lock = held;
      held = null;
      lock.release().catch(function () {});
    }
  }

  function ask() {
    if (held || asking || !wakeLock) return;
    if (document.visibilityState !== 'visible') return;
    asking = true;
    wakeLock
      .request('screen')
      .then(function (lock) {
        asking = false;
        if (!wanted) return lock.release();
        held = lock;
        lock.addEventListener('release', function () {
          if (held === lock) held = null;
        });
        return undefined;
      })
      .catch(function (error) {
        asking = false;
        log('screen may sleep: ' + error.name);
      });
  }

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible' && wanted) ask();
  });
  return keepScreenOn;
}
