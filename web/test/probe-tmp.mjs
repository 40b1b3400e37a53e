import {landscape, startBrowser} from './phone.mjs';
const browser = await startBrowser({folder: '/tmp/bw-web'});
const phone = await browser.open(landscape, {query: '?seed=10'});
await phone.waitFor('first frame');
const f = () => phone.page.evaluate(() => [document.visibilityState, window.Module.frame(), performance.now()|0]);
console.log('start', await f());
const cdp = await phone.context.newCDPSession(phone.page);
const {windowId} = await cdp.send('Browser.getWindowForTarget');
await cdp.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'minimized'}});
for (let i = 0; i < 3; ++i) { await new Promise((r) => setTimeout(r, 500)); console.log('min', await f()); }
await cdp.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'normal'}});
await new Promise((r) => setTimeout(r, 100));
console.log('back', await f());
await new Promise((r) => setTimeout(r, 500));
console.log('later', await f());
await browser.close();
