'use strict';
// Faults and canned replies that tests set for the next requests of one path on one host: a fixed
// status and body, the real reply after a delay, or a connection closed without a reply. Each rule
// is used up after `count` requests; a new rule for the same host and path replaces the old one.

class ReplyRules {
  constructor() {
    this.rules_ = new Map(); // "host path" -> { count, status, body, delaySeconds, drop }
  }

  set(host, path, rule) {
    this.rules_.set(`${host} ${path}`, { ...rule });
  }

  // The rule for this request, counted as used; null when none applies.
  take(host, path) {
    const key = `${host} ${path}`;
    const rule = this.rules_.get(key);
    if (!rule) return null;
    if (--rule.count <= 0) this.rules_.delete(key);
    return rule;
  }

  clear() {
    this.rules_.clear();
  }
}

module.exports = { ReplyRules };
