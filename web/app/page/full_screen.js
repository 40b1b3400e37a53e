// Full screen and landscape at the first touch. Only a touch or a key may ask; where the browser
// refuses, the page stays as it is and a phone held upright is asked to turn (the #rotate
// screen).
export function askFullScreenAtFirstTouch(window, log = console.log) {
  const document = window.document;
  const screen = window.screen;

  function firstTouch(event) {
    if (event.pointerType === 'mouse') return;
    window.removeEventListener('pointerup', firstTouch, true);
    const installed = window.matchMedia(
      '(display-mode: fullscreen), (display-mode: standalone)',
    ).matches;
    const root = document.documentElement;
    if (installed || document.fullscreenElement || !root.requestFullscreen) {
      lockLandscape();
      return;
    }
    root
      .requestFullscreen({navigationUI: 'hide'})
      .then(function () {
        log('full screen');
        lockLandscape();
      })
      .catch(function (error) {
        log('no full screen: ' + error.name);
      });
  }

  function lockLandscape() {
    if (!screen.orientation || !screen.orientation.lock) {
      log('no landscape lock: not offered');
      return;
    }
    screen.orientation
      .lock('landscape')
      .then(() => log('landscape locked'))
      .catch((error) => log('no landscape lock: ' + error.name));
  }

  window.addEventListener('pointerup', firstTouch, true);
}
