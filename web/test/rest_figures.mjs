// The lobby left untouched in the browser, several builds side by side: each build's page
// opens at once in its own browser, and 61 s after its first frame the frames it draws in
// 10 s are counted, with the main thread's task time in that span (CDP's Performance metrics).
// For bench/README.md:
//   node web/test/rest_figures.mjs [--rounds N] BUILD_DIR...
import {framesDrawnIn} from './drawn_frames.mjs';
import {landscape, startBrowser} from './phone.mjs';

const args = process.argv.slice(2);
let rounds = 1;
if (args[0] === '--rounds') {
  rounds = Number(args[1]);
  args.splice(0, 2);
}

async function taskSeconds(cdp) {
  const {metrics} = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

async function untouched(folder) {
  const browser = await startBrowser({folder});
  try {
    const phone = await browser.open(landscape);
    await phone.waitFor('first frame', {timeout: 60000});
    const cdp = await phone.context.newCDPSession(phone.page);
    await cdp.send('Performance.enable');
    const moving = await framesDrawnIn(phone, 10000);
    await phone.page.waitForTimeout(51000);
    const before = await taskSeconds(cdp);
    const resting = await framesDrawnIn(phone, 10000);
    const task = (await taskSeconds(cdp)) - before;
    await phone.close();
    return {moving, resting, task};
  } finally {
    await browser.close();
  }
}

for (let round = 1; round <= rounds; ++round) {
  const figures = await Promise.all(args.map(untouched));
  figures.forEach(({moving, resting, task}, i) => {
    console.log(
      `round ${round} ${args[i]}: lobby 0-10 s ${moving} frames drawn; 61-71 s ${resting} frames ` +
        `drawn, main thread busy ${(task * 1000).toFixed(0)} ms`,
    );
  });
}
