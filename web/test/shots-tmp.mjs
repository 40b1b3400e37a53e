import {landscape, portrait, startBrowser} from './phone.mjs';
import {exitApp} from './play.mjs';
const browser = await startBrowser();
const out = (n) => `/tmp/shots/${n}`;
for (const [name, vp] of [['wide', landscape], ['tall', portrait]]) {
  // loading
  let phone = await browser.open(vp, {throttle: 256 * 1024});
  await phone.page.waitForFunction(() => /%/.test(document.getElementById('loading-text').textContent));
  await phone.page.waitForTimeout(800);
  await phone.page.screenshot({path: out(`loading-${name}.png`)});
  await phone.close();
  // failure
  phone = await browser.open(vp, {route: {pattern: '**/index.wasm', handler: (r) => r.fulfill({status: 404})}});
  await phone.page.waitForFunction(() => document.getElementById('loading-text').textContent.includes('could not'));
  await phone.page.waitForTimeout(300);
  await phone.page.screenshot({path: out(`failed-${name}.png`)});
  await phone.close();
  // elsewhere
  phone = await browser.open(vp);
  await phone.waitFor('first frame');
  const other = await phone.beside();
  await other.waitFor('save owned elsewhere');
  await other.page.waitForTimeout(300);
  await other.page.screenshot({path: out(`elsewhere-${name}.png`)});
  await other.page.evaluate(() => { document.getElementById('elsewhere-text').textContent = 'The other tab does not answer'; window.Module.showScreen('take-anyway', true); });
  await other.page.screenshot({path: out(`noanswer-${name}.png`)});
  await other.page.evaluate(() => { window.Module.showScreen('elsewhere', false); window.Module.showScreen('unreadable', true); window.Module.showScreen('unsaved', true); });
  await other.page.screenshot({path: out(`unreadable-${name}.png`)});
  await phone.close();
  // ended
  phone = await browser.open(vp);
  await phone.waitFor('first frame');
  await phone.page.evaluate(() => window.Module.onEnded());
  await phone.page.waitForTimeout(300);
  await phone.page.screenshot({path: out(`ended-${name}.png`)});
  await phone.close();
}
await browser.close();
