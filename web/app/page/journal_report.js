// The journal of this visit as a file, to attach to a report: the seed, the save files as the
// game read them at its start, and every input event since, so that `keno --headless --replay`
// plays the visit again on any machine. The program keeps it (Module.journal(), its bytes).

// The file's name for a journal saved at `when`: keno-journal-YYYY-MM-DD-HHMMSS.txt.
export function journalFileName(when) {
  const two = (n) => String(n).padStart(2, '0');
  const day = `${when.getFullYear()}-${two(when.getMonth() + 1)}-${two(when.getDate())}`;
  const time = `${two(when.getHours())}${two(when.getMinutes())}${two(when.getSeconds())}`;
  return `keno-journal-${day}-${time}.txt`;
}

// Saves the journal through a download link; false when the program has no journal yet.
export function saveJournal({Module, document, URL, now = () => new Date(), log}) {
  const bytes = typeof Module.journal === 'function' ? Module.journal() : null;
  if (!bytes || bytes.length === 0) {
    log('no journal to save yet');
    return false;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
  link.download = journalFileName(now());
  document.body.appendChild(link);
  link.click();
  link.remove();
  // The download has taken the bytes by the next turn of the event loop.
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
  log(`journal saved as ${link.download} (${bytes.length} bytes)`);
  return true;
}

// With `report` in the address (?report) the page shows its button from the start.
export const reportAsked = (search) => new URLSearchParams(search).has('report');
