// The canvas is the game's keyboard element (SDL listens to its keys alone): it takes the focus
// when touched or clicked (SDL's handlers keep the browser from giving it), and Tab on it leaves
// it for the page's controls, where SDL would cancel Tab for the game.
export function keepCanvasKeys(window, canvas) {
  canvas.addEventListener('pointerdown', () =>
    canvas.focus({preventScroll: true, focusVisible: false}),
  );
  // Before SDL's own listener on the canvas: the browser's default move of the focus stays.
  window.addEventListener(
    'keydown',
    (event) => {
      if (event.key === 'Tab' && event.target === canvas) event.stopImmediatePropagation();
    },
    true,
  );
}
