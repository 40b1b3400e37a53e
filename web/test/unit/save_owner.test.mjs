// One tab owns the save: two tabs of one browser over fake Web Locks and a BroadcastChannel,
// through the page's own module. The first tab owns; the second asks it to stop, waits for an
// answer, or takes the lock by force.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {Text, createSaveOwner, lockName} from '../../app/page/save_owner.js';
import {FakeLocks, channelPair, fakeClock, settle} from './fakes.mjs';

function tab({locks, channel, clock, session = new Map()}) {
  const seen = {screens: [], started: 0, reloaded: 0, stopped: 0, store: [], lines: []};
  const storage = {
    getItem: (key) => session.get(key) ?? null,
    setItem: (key, value) => session.set(key, value),
    removeItem: (key) => session.delete(key),
  };
  const owner = createSaveOwner({
    locks,
    channel,
    session: () => storage,
    reload: () => (seen.reloaded += 1),
    screen: {
      elsewhere: (text) => seen.screens.push(text),
      waiting: () => seen.screens.push(Text.WAITING),
      noAnswer: () => seen.screens.push(Text.NO_ANSWER),
      stealing: () => seen.screens.push('stealing'),
    },
    store: {
      stop: () => seen.store.push('stop'),
      // The last copy takes a moment, then the lock goes.
      finish: (release) => {
        seen.store.push('finish');
        setImmediate(release);
      },
    },
    stopProgram: () => (seen.stopped += 1),
    log: (line) => seen.lines.push(line),
    timers: clock,
  });
  return {owner, seen, session};
}

async function twoTabs() {
  const locks = new FakeLocks();
  const [one, two] = channelPair();
  const clock = fakeClock();
  const first = tab({locks, channel: one, clock});
  const second = tab({locks, channel: two, clock});
  first.owner.own(() => (first.seen.started += 1));
  await settle();
  second.owner.own(() => (second.seen.started += 1));
  await settle();
  return {locks, clock, first, second};
}

describe('one tab owns the save', () => {
  test('the first tab starts the game; the second shows where it is and does not start', async () => {
    const {first, second} = await twoTabs();
    assert.equal(first.seen.started, 1);
    assert.deepEqual(first.seen.screens, []);
    assert.equal(second.seen.started, 0);
    assert.deepEqual(second.seen.screens, [Text.ELSEWHERE]);
  });

  test('asked to stop, the owner stops, copies its last save and lets the lock go', async () => {
    const {first, second} = await twoTabs();
    second.owner.playHere();
    await settle();
    assert.equal(first.seen.stopped, 1);
    assert.deepEqual(first.seen.store, ['finish']);
    assert.deepEqual(first.seen.screens, [Text.NOW_ELSEWHERE]);
    assert.equal(second.seen.reloaded, 1, 'the lock came free: the second tab reloads');
    assert.equal(second.session.get('keno-taking-over'), '1');
  });

  test('the reload after a take-over waits for the lock instead of giving up', async () => {
    const locks = new FakeLocks();
    const taking = tab({locks, channel: null, clock: fakeClock()});
    taking.session.set('keno-taking-over', '1');
    taking.owner.own(() => (taking.seen.started += 1));
    await settle();
    assert.equal(taking.seen.started, 1);
    assert.ok(locks.requests[0].options.signal, 'bounded by a timeout');
    assert.equal(locks.requests[0].options.ifAvailable, undefined);
    assert.equal(taking.session.has('keno-taking-over'), false);
  });

  test('an owner that does not answer: after 3 s the lock can be taken by force', async () => {
    const locks = new FakeLocks();
    const [, two] = channelPair();
    const clock = fakeClock();
    // The first tab is frozen: it hears nothing on the channel.
    const first = tab({locks, channel: null, clock});
    const second = tab({locks, channel: two, clock});
    first.owner.own(() => (first.seen.started += 1));
    await settle();
    second.owner.own(() => {});
    await settle();
    second.owner.playHere();
    await clock.advance(2999);
    assert.deepEqual(second.seen.screens, [Text.ELSEWHERE, Text.WAITING]);
    await clock.advance(1);
    assert.deepEqual(second.seen.screens, [Text.ELSEWHERE, Text.WAITING, Text.NO_ANSWER]);
    assert.equal(second.seen.reloaded, 0);

    second.owner.takeAnyway();
    await settle();
    assert.deepEqual(locks.requests.at(-1), {name: lockName, options: {steal: true}});
    assert.deepEqual(first.seen.store, ['stop'], 'the owner stops saving at once');
    assert.equal(first.seen.stopped, 1);
    assert.deepEqual(first.seen.screens, [Text.NOW_ELSEWHERE]);
    assert.equal(first.seen.lines.at(-1), 'stopped: the save was taken by force');
    // Its waiting request is granted too once the steal's lets go; the first reload wins.
    assert.ok(second.seen.reloaded >= 1, 'the second tab reloads to start from the save');
  });

  test('an owner that answers in time: no offer to take it by force', async () => {
    const {clock, second} = await twoTabs();
    second.owner.playHere();
    await clock.advance(3000);
    assert.deepEqual(second.seen.screens, [Text.ELSEWHERE, Text.WAITING]);
  });

  test('only the take-over message, and only to the owner, stops a tab', async () => {
    const locks = new FakeLocks();
    const [one, two] = channelPair();
    const clock = fakeClock();
    const first = tab({locks, channel: one, clock});
    const second = tab({locks, channel: two, clock});
    first.owner.own(() => {});
    await settle();
    second.owner.own(() => {});
    await settle();
    two.postMessage('hello');
    one.postMessage('take over');
    await settle();
    assert.equal(first.seen.stopped, 0);
    assert.equal(second.seen.stopped, 0);
    assert.deepEqual(first.seen.store, []);
  });

  test('a browser without locks starts every tab', () => {
    const alone = tab({locks: undefined, channel: null, clock: fakeClock()});
    alone.owner.own(() => (alone.seen.started += 1));
    assert.equal(alone.seen.started, 1);
  });
});
