// One tab owns the save. The tab holding the lock is the only one that starts the game and
// writes the save; the others say where the game is and can take it over: the owner is asked to
// stop, and once it has let the lock go this tab reloads and starts from the save as it now is.
// An owner that does not answer in a few seconds (frozen, or stuck in a copy) can have the lock
// taken by force; it stops saving the moment it loses it.
export const lockName = 'keno-save';
export const channelName = 'keno';
export const Message = Object.freeze({TAKE_OVER: 'take over'});
export const Text = Object.freeze({
  ELSEWHERE: 'Keno is open in another tab',
  NOW_ELSEWHERE: 'Keno is now open in another tab',
  WAITING: 'Waiting for the other tab…',
  NO_ANSWER: 'The other tab does not answer',
});
// Marks, over the reload, that this tab has just taken the save over.
const takingOverKey = 'keno-taking-over';
export const answerWait = 3000;
// Just after a take-over the old owner may still be letting the lock go.
export const takeOverWait = 5000;

// locks: navigator.locks (none: every tab saves, as before); channel: a BroadcastChannel or
// null; session: gives sessionStorage (read only when asked: it may throw); reload: reloads the page; screen: the "open elsewhere" screen
// (elsewhereScreen below); store: the folder's store; stopProgram: stops the game's loop.
export function createSaveOwner({
  locks,
  channel,
  session,
  reload,
  screen,
  store,
  stopProgram,
  log = console.log,
  timers = globalThis,
}) {
  let releaseLock = null;
  let owned = false;

  function own(start) {
    if (!locks) {
      start(); // a browser without locks plays as before: every tab saves
      return;
    }
    const takingOver = session().getItem(takingOverKey) === '1';
    session().removeItem(takingOverKey);
    const options = takingOver ? {signal: AbortSignal.timeout(takeOverWait)} : {ifAvailable: true};
    locks
      .request(lockName, options, function (lock) {
        if (!lock) {
          log('save owned elsewhere');
          screen.elsewhere(Text.ELSEWHERE);
          return undefined;
        }
        log('save owned');
        owned = true;
        start();
        return new Promise(function (resolve) {
          releaseLock = resolve;
        });
      })
      .catch(function () {
        if (owned) lockTaken();
        else screen.elsewhere(Text.ELSEWHERE);
      });
  }

  // Another tab took the lock by force: from now on nothing of this page reaches the storage.
  function lockTaken() {
    releaseLock = null;
    store.stop();
    stopProgram();
    log('stopped: the save was taken by force');
    screen.elsewhere(Text.NOW_ELSEWHERE);
  }

  function takeOver() {
    session().setItem(takingOverKey, '1');
    reload();
  }

  // "Play here": the owner is asked to stop; the lock, once free, is this tab's.
  function playHere() {
    screen.waiting();
    let answered = false;
    locks.request(lockName, function () {
      answered = true;
      takeOver();
    });
    if (channel) channel.postMessage(Message.TAKE_OVER);
    timers.setTimeout(function () {
      if (answered) return;
      screen.noAnswer();
    }, answerWait);
  }

  // "Play here anyway": the lock is taken by force.
  function takeAnyway() {
    screen.stealing();
    locks.request(lockName, {steal: true}, takeOver);
  }

  // Answered here, in the page's script: a page in the background gets few frames.
  function heard(message) {
    if (message !== Message.TAKE_OVER || !releaseLock) return;
    const release = releaseLock;
    releaseLock = null;
    stopProgram();
    log('stopped: taken over by another tab');
    screen.elsewhere(Text.NOW_ELSEWHERE);
    store.finish(release);
  }
  if (channel) channel.addEventListener('message', (event) => heard(event.data));

  return {own, playHere, takeAnyway};
}

// The screen of a tab that does not own the save (#elsewhere in page.html).
export function elsewhereScreen(byId, show) {
  return {
    elsewhere: function (text) {
      byId('elsewhere-text').textContent = text;
      byId('play-here').disabled = false;
      show('take-anyway', false);
      show('elsewhere', true);
    },
    waiting: function () {
      byId('play-here').disabled = true;
      byId('elsewhere-text').textContent = Text.WAITING;
    },
    noAnswer: function () {
      byId('elsewhere-text').textContent = Text.NO_ANSWER;
      byId('take-anyway').disabled = false;
      show('take-anyway', true);
    },
    stealing: function () {
      byId('take-anyway').disabled = true;
    },
  };
}
