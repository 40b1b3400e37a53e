// Small stand-ins for what the page's modules meet in the browser: a clock, IndexedDB as the
// folder's copy uses it, Web Locks and a BroadcastChannel. Events come as the browser sends
// them, in later turns; settle() lets every pending one through.

export async function settle() {
  for (let i = 0; i < 20; ++i) await new Promise((resolve) => setImmediate(resolve));
}
const later = (work) => setImmediate(work);

// setTimeout and clearTimeout on a clock that moves only when told to.
export function fakeClock() {
  let now = 0;
  let last = 0;
  const timers = new Map();
  return {
    setTimeout(work, ms) {
      timers.set(++last, {at: now + ms, work});
      return last;
    },
    clearTimeout(id) {
      timers.delete(id);
    },
    // Runs every timer due within `ms`, in order, letting the events each one causes through.
    async advance(ms) {
      const end = now + ms;
      for (;;) {
        await settle();
        const due = [...timers].filter(([, timer]) => timer.at <= end);
        if (!due.length) break;
        due.sort(([a, x], [b, y]) => x.at - y.at || a - b);
        const [id, timer] = due[0];
        timers.delete(id);
        now = timer.at;
        timer.work();
      }
      now = end;
      await settle();
    },
  };
}

// IndexedDB with one store per database, its writes kept only when a transaction commits.
// `faults` lists what befalls the next writing transactions, one each: 'hang' (it never ends),
// 'held' (it commits at letGo()) or an error it aborts with; `openFault` is the error the next
// opens fail with.
export class FakeIndexedDB {
  constructor() {
    this.databases = new Map();
    this.connections = [];
    this.faults = [];
    this.openFault = null;
    this.held = [];
  }

  // The transactions held so far commit, unless they were aborted.
  letGo() {
    for (const transaction of this.held.splice(0)) {
      transaction.fault = undefined;
      transaction.maybeEnd();
    }
  }

  open(name, version) {
    const request = {result: null, error: null, transaction: null};
    later(() => {
      if (this.openFault) {
        request.error = this.openFault;
        request.onerror({preventDefault() {}});
        return;
      }
      if (!this.databases.has(name)) this.databases.set(name, {version: 0, files: null});
      const data = this.databases.get(name);
      const db = new FakeConnection(this, data);
      request.result = db;
      if (data.version < version) {
        data.version = version;
        request.transaction = {objectStore: () => storeOf(data)};
        request.onupgradeneeded();
      }
      this.connections.push(db);
      request.onsuccess();
    });
    return request;
  }

  // What the database holds: key -> value.
  stored(name) {
    return this.databases.get(name)?.files ?? new Map();
  }
}

function storeOf(data) {
  return {
    indexNames: {contains: (index) => data.index === index},
    createIndex(index) {
      data.index = index;
    },
  };
}

class FakeConnection {
  constructor(idb, data) {
    this.idb = idb;
    this.data = data;
    this.closed = false;
    this.objectStoreNames = {contains: () => data.files !== null};
  }
  createObjectStore() {
    this.data.files = new Map();
    return storeOf(this.data);
  }
  close() {
    this.closed = true;
  }
  // The browser closes it (the site's data cleared).
  closeUnderThePage() {
    this.closed = true;
    this.onclose?.();
  }
  transaction(name, mode) {
    if (this.closed) throw new DOMException('the connection is closed', 'InvalidStateError');
    const fault = mode === 'readwrite' ? this.idb.faults.shift() : undefined;
    const transaction = new FakeTransaction(this.data, fault);
    if (fault === 'held') this.idb.held.push(transaction);
    return transaction;
  }
}

class FakeTransaction {
  constructor(data, fault) {
    this.data = data;
    this.fault = fault;
    this.files = new Map(data.files);
    this.pending = 0;
    this.ended = false;
    this.error = null;
    later(() => this.maybeEnd());
  }
  request(answer) {
    const request = {result: undefined};
    this.pending += 1;
    later(() => {
      this.pending -= 1;
      if (this.ended) return;
      answer(request);
      this.maybeEnd();
    });
    return request;
  }
  maybeEnd() {
    if (this.ended || this.pending || this.fault === 'hang' || this.fault === 'held') return;
    this.ended = true;
    if (this.fault) {
      this.error = this.fault;
      this.onabort();
      return;
    }
    this.data.files = this.files;
    this.oncomplete();
  }
  abort() {
    if (this.ended) throw new DOMException('it has ended', 'InvalidStateError');
    this.ended = true;
    later(() => this.onabort());
  }
  objectStore() {
    const files = this.files;
    return {
      put: (value, key) => files.set(key, value),
      delete: (key) => files.delete(key),
      getAllKeys: () =>
        this.request((request) => {
          request.result = [...files.keys()];
          request.onsuccess({target: request});
        }),
      openCursor: () => {
        const keys = [...files.keys()].sort();
        let at = 0;
        const step = (request) => {
          const key = keys[at++];
          request.result =
            key === undefined
              ? null
              : {key, value: files.get(key), continue: () => this.request(() => step(request))};
          request.onsuccess();
        };
        return this.request(step);
      },
    };
  }
}

// Web Locks for the tabs of one browser: each lock held by one request, the others queued.
export class FakeLocks {
  constructor() {
    this.holders = new Map();
    this.queues = new Map();
    this.requests = [];
  }
  request(name, options, callback) {
    if (typeof options === 'function') [options, callback] = [{}, options];
    this.requests.push({name, options});
    return new Promise((resolve, reject) => {
      const wanted = {callback, resolve, reject};
      const holder = this.holders.get(name);
      if (options.steal && holder) {
        holder.reject(new DOMException('the lock was stolen', 'AbortError'));
        this.holders.delete(name);
      }
      if (!this.holders.has(name)) this.grant(name, wanted);
      else if (options.ifAvailable) Promise.resolve(callback(null)).then(resolve, reject);
      else this.queueOf(name).push(wanted);
    });
  }
  queueOf(name) {
    if (!this.queues.has(name)) this.queues.set(name, []);
    return this.queues.get(name);
  }
  grant(name, wanted) {
    this.holders.set(name, wanted);
    later(() =>
      Promise.resolve(wanted.callback({name}))
        .then(wanted.resolve, wanted.reject)
        .finally(() => {
          if (this.holders.get(name) !== wanted) return;
          this.holders.delete(name);
          const next = this.queueOf(name).shift();
          if (next) this.grant(name, next);
        }),
    );
  }
}

// A pair of BroadcastChannels, one for each of two tabs.
export function channelPair() {
  const make = () => ({
    listeners: [],
    addEventListener(type, listener) {
      this.listeners.push(listener);
    },
    postMessage(data) {
      later(() => other(this).listeners.forEach((listener) => listener({data})));
    },
  });
  const one = make();
  const two = make();
  const other = (channel) => (channel === one ? two : one);
  return [one, two];
}
