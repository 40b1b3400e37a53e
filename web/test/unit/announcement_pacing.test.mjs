// The live region's pacing: what is said together, and when, for draws at every pace.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {paced, quiet, sayingMillis, speech, utterance} from '../../app/page/announcement_pacing.js';

const ball = (index, number, hit = false, of = 20) => ({
  kind: 'ball',
  text: `Ball ${index} of ${of}: ${number}${hit ? ', a hit' : ''}`,
  ball: {index, of, number, hit},
});
const said = (text, kind = 'result') => ({kind, text});

describe('what one update says', () => {
  const cases = [
    ['a ball alone', [ball(7, 42, true)], 'Ball 7 of 20: 42, a hit'],
    [
      'balls that follow each other',
      [ball(5, 12), ball(6, 40, true), ball(7, 3), ball(8, 77)],
      'Balls 5 to 8 of 20: 12; 40, a hit; 3; 77',
    ],
    [
      'the last balls and the result',
      [ball(19, 5), ball(20, 6, true), said('5 hits of 10, paid 30 credits')],
      'Balls 19 to 20 of 20: 5; 6, a hit. 5 hits of 10, paid 30 credits',
    ],
    [
      'a gap in the balls splits the line',
      [ball(3, 9), ball(4, 10), ball(9, 11)],
      'Balls 3 to 4 of 20: 9; 10. Ball 9 of 20: 11',
    ],
    [
      'a text between balls splits the line',
      [ball(1, 2), said('An ad is showing: Continue closes it', 'ad'), ball(2, 3)],
      'Ball 1 of 20: 2. An ad is showing: Continue closes it. Ball 2 of 20: 3',
    ],
    [
      'other texts as they are',
      [said('Lobby', 'screen'), said('Game screen', 'screen')],
      'Lobby. Game screen',
    ],
  ];
  for (const [name, waiting, want] of cases)
    test(name, () => assert.equal(utterance(waiting), want));
});

// Feeds `timeline` ([millis, announcements]) to the pacer and steps it every frame (16 ms)
// until all is said: the updates as [millis, text].
function run(timeline, pace = speech) {
  let state = quiet;
  const updates = [];
  let next = 0;
  for (let now = 0; next < timeline.length || state.waiting.length; now += 16) {
    const arrived = [];
    while (next < timeline.length && timeline[next][0] <= now) arrived.push(...timeline[next++][1]);
    const step = paced(state, arrived, now, pace);
    state = step.state;
    if (step.say !== null) updates.push([now, step.say]);
  }
  return updates;
}

// The numbers a listener hears, in order, from the updates' texts.
const heard = (updates) =>
  updates.flatMap(([, text]) =>
    [...text.matchAll(/(?:Ball \d+ of \d+: |Balls \d+ to \d+ of \d+: )([^.]*)/g)].flatMap((m) =>
      m[1].split('; ').map((n) => Number(n.split(',')[0])),
    ),
  );

describe('when updates come', () => {
  const numbers = [12, 40, 3, 77, 5, 61, 18, 33, 70, 8, 1, 29, 44, 56, 62, 9, 14, 80, 27, 36];
  const draw = (start, gap) =>
    numbers.map((n, i) => [start + i * gap, [ball(i + 1, n, n % 3 === 0)]]);

  // Each pace of a draw, the ball's gap in milliseconds: every number is heard once, in order,
  // and no update comes before the last one could be said.
  for (const gap of [1500, 500, 250, 60, 0]) {
    test(`a draw with a ball every ${gap} ms is heard whole, one update at a time`, () => {
      const updates = run([...draw(0, gap), [19 * gap + 10, [said('No win: 2 hits of 10')]]]);
      assert.deepEqual(heard(updates), numbers);
      assert.equal(updates.at(-1)[1].endsWith('No win: 2 hits of 10'), true);
      for (let i = 1; i < updates.length; ++i) {
        const [at, text] = updates[i];
        const [lastAt, lastText] = updates[i - 1];
        assert.ok(
          at - lastAt >= sayingMillis(lastText),
          `${text} ${at - lastAt} ms after ${lastText}`,
        );
      }
    });
  }

  test('balls slower than speech are said one by one, as they come', () => {
    const updates = run(draw(0, 2500));
    assert.equal(updates.length, 20);
    // Ball 7 comes at 15000 ms, said in the first frame at or after it.
    assert.deepEqual(updates[6], [15008, 'Ball 7 of 20: 18, a hit']);
  });

  test('a new draw drops the balls of the last one still waiting, not its result', () => {
    const first = draw(0, 0).slice(0, 3);
    const updates = run([
      ...first,
      [16, [ball(4, 99)]],
      [32, [said('5 hits of 10, paid 30 credits')]],
      [48, [ball(1, 50)]],
    ]);
    assert.deepEqual(
      updates.map(([, text]) => text),
      [
        'Balls 1 to 3 of 20: 12, a hit; 40; 3, a hit',
        '5 hits of 10, paid 30 credits. Ball 1 of 20: 50',
      ],
    );
  });

  test('the saying time follows the text, never under the least gap', () => {
    assert.equal(sayingMillis('Lobby'), speech.leastGapMillis);
    const long = 'x'.repeat(130);
    assert.equal(sayingMillis(long), 10000);
  });
});
