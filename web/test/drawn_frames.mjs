// Counts the main-loop passes that make a WebGL draw call (a frame drawn) from now on.
export function countDrawnFrames() {
  window.kenoDrawn = 0;
  const canvas = document.querySelector('canvas');
  const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
  let drew = false;
  for (const call of ['drawArrays', 'drawElements']) {
    const original = gl[call].bind(gl);
    gl[call] = (...a) => {
      drew = true;
      return original(...a);
    };
  }
  // (A pre-main-loop hook that returns false skips the pass.)
  window.Module.preMainLoop = () => {
    drew = false;
  };
  window.Module.postMainLoop = () => (window.kenoDrawn += drew ? 1 : 0);
}

// The frames drawn in the next `millis` milliseconds.
export async function framesDrawnIn(phone, millis) {
  await phone.page.evaluate(countDrawnFrames);
  await phone.page.waitForTimeout(millis);
  return phone.page.evaluate(() => window.kenoDrawn);
}
