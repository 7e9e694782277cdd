'use strict';
// The timers of one table, so that ending the table cancels every pending call at once.

class Timers {
  constructor() {
    this.handles_ = new Set();
  }

  after(seconds, fn) {
    const handle = setTimeout(() => {
      this.handles_.delete(handle);
      fn();
    }, Math.max(0, seconds * 1000));
    this.handles_.add(handle);
    return handle;
  }

  every(seconds, fn) {
    const handle = setInterval(fn, Math.max(1, seconds * 1000));
    this.handles_.add(handle);
    return handle;
  }

  cancel(handle) {
    if (!handle) return;
    clearTimeout(handle);
    clearInterval(handle);
    this.handles_.delete(handle);
  }

  clear() {
    for (const handle of this.handles_) {
      clearTimeout(handle);
      clearInterval(handle);
    }
    this.handles_.clear();
  }
}

module.exports = { Timers };
