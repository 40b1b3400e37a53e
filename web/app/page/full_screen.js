// Full screen at the first touch. Only a touch or a key may ask; where the browser refuses, the
// page stays as it is. The phone may turn either way: the game has an arrangement for each.
export function askFullScreenAtFirstTouch(window, log = console.log) {
  const document = window.document;

  function firstTouch(event) {
    if (event.pointerType === 'mouse') return;
    window.removeEventListener('pointerup', firstTouch, true);
    const installed = window.matchMedia(
      '(display-mode: fullscreen), (display-mode: standalone)',
    ).matches;
    const root = document.documentElement;
    if (installed || document.fullscreenElement || !root.requestFullscreen) return;
    root
      .requestFullscreen({navigationUI: 'hide'})
      .then(() => log('full screen'))
      .catch((error) => log('no full screen: ' + error.name));
  }

  window.addEventListener('pointerup', firstTouch, true);
}
