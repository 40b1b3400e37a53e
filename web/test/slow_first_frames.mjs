// The first frame on Chrome's slow 4G profile (150 ms round trip, 1.6 Mbit/s down, workers
// blocked, an empty cache), for several builds side by side: interleaved rounds (the order
// turns each round), each build's median and the median of per-round ratios to the first build.
//   node web/test/slow_first_frames.mjs [--rounds N] [--encoding gzip|br] BEFORE NEW...
import path from 'node:path';

import {landscape, startBrowser} from './phone.mjs';

const args = process.argv.slice(2);
let rounds = 11;
let encoding = 'gzip';
while (args[0]?.startsWith('--')) {
  const [flag, value] = args.splice(0, 2);
  if (flag === '--rounds') rounds = Number(value);
  else if (flag === '--encoding') encoding = value;
  else throw new Error(`unknown option ${flag}`);
}
const builds = args.map((a) => path.resolve(a));
if (builds.length < 2) throw new Error('give at least two build folders');
const slow4g = {offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750};
const encodings = encoding === 'gzip' ? ['gzip'] : ['br', 'gzip'];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browsers = [];
for (const folder of builds) browsers.push(await startBrowser({folder, encodings}));
const times = builds.map(() => []);
try {
  for (let round = 0; round < rounds; ++round) {
    const order = builds.map((_, i) => i);
    if (round % 2) order.reverse();
    for (const i of order) {
      const phone = await browsers[i].open(landscape, {serviceWorkers: 'block', network: slow4g});
      await phone.waitFor('first frame', {timeout: 60000});
      times[i].push(
        await phone.page.evaluate(() => performance.getEntriesByName('first frame')[0].startTime),
      );
      await phone.close();
    }
    console.log(`round ${round + 1}: ${times.map((t) => t.at(-1).toFixed(0)).join(' ms, ')} ms`);
  }
} finally {
  for (const browser of browsers) await browser.close();
}
for (const [i, folder] of builds.entries()) {
  const ratios = times[i].map((t, round) => t / times[0][round]);
  console.log(
    `${folder} (${encoding}): median ${median(times[i]).toFixed(0)} ms, ` +
      `per-round ratio to the first: median ${median(ratios).toFixed(3)}`,
  );
}
