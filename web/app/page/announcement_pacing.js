// When the page's live region says what the game announces: one update at a time, the next
// only once a screen reader has had the time to say the last, and what came meanwhile said
// together, the balls of a draw as one line ("Balls 5 to 8 of 20: 12; 40, a hit; 3; 77").
// Pure: the page's clock and the game's announcements come in, the text to say goes out.

// A screen reader at its usual rate says about 15 characters a second (180 words a minute);
// a little slower is assumed, so that nothing is cut off. An update is never sooner than the
// least gap after the last one, which covers a screen reader's pause between two.
export const speech = {charactersPerSecond: 13, leastGapMillis: 700};

// How long saying `text` takes.
export function sayingMillis(text, pace = speech) {
  return Math.max(pace.leastGapMillis, (1000 * text.length) / pace.charactersPerSecond);
}

const follows = (ball, last) => last && ball.of === last.of && ball.index === last.index + 1;
const drawn = (ball) => String(ball.number) + (ball.hit ? ', a hit' : '');

// The one text for the announcements waiting, in their order: a run of balls that follow each
// other is one line, a single ball and anything else its own text.
export function utterance(waiting) {
  const parts = [];
  let run = [];
  const endRun = () => {
    if (run.length === 1) parts.push(run[0].text);
    else if (run.length > 1) {
      const [first, last] = [run[0].ball, run.at(-1).ball];
      const numbers = run.map((a) => drawn(a.ball)).join('; ');
      parts.push(`Balls ${first.index} to ${last.index} of ${last.of}: ${numbers}`);
    }
    run = [];
  };
  for (const announcement of waiting) {
    const ball = announcement.ball;
    if (!ball || !follows(ball, run.at(-1)?.ball)) endRun();
    if (ball) run.push(announcement);
    else parts.push(announcement.text);
  }
  endRun();
  return parts.join('. ');
}

// The pacer's state before anything was said.
export const quiet = {waiting: [], freeAt: -Infinity};

// One step at `now` (milliseconds) with the announcements that `arrived` since the last:
// {state, say}, `say` the text to put in the live region now, or null. Balls still waiting
// when a later draw's first ball comes are dropped (the player hears the new draw, and the
// result of the old one stays): at autoplay's pace the line would otherwise grow without end.
export function paced(state, arrived, now, pace = speech) {
  let waiting = state.waiting;
  for (const announcement of arrived) {
    const ball = announcement.ball;
    if (ball && ball.index === 1) waiting = waiting.filter((a) => !a.ball);
    waiting = [...waiting, announcement];
  }
  if (!waiting.length || now < state.freeAt) return {state: {...state, waiting}, say: null};
  const say = utterance(waiting);
  return {state: {waiting: [], freeAt: now + sayingMillis(say, pace)}, say};
}
