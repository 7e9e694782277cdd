'use strict';
// The REST requests the four hosts received, oldest first, for tests that check what a client sent:
// fields as parsed with secret values masked, file parts by name, type and size, and whether the
// access token came and matched. One recorder serves all hosts for the server's lifetime. Bounded:
// once twice KEPT_REQUESTS are held, or the bodies held pass MAX_HELD_BYTES, the oldest go.

const KEPT_REQUESTS = 500;
const MAX_HELD_BYTES = 64 * 1024 * 1024;
const SECRET_KEYS = ['password', 'otp', 'token', 'pin', 'accno', 'account', 'adhar', 'pan'];

function secretKey(key) {
  const lower = key.toLowerCase();
  return SECRET_KEYS.some((word) => lower.includes(word));
}

// One star per character, so a test still sees whether a value was sent and how long it was.
function masked(value) {
  if (value === null || value === undefined) return value;
  const text = typeof value === 'object' ? JSON.stringify(value) : String(value);
  return '*'.repeat(text.length);
}

function maskFields(value) {
  if (Array.isArray(value)) return value.map(maskFields);
  if (!value || typeof value !== 'object') return value;
  return Object.fromEntries(Object.entries(value).map(([key, v]) => [key, secretKey(key) ? masked(v) : maskFields(v)]));
}

function fileParts(files) {
  return Object.entries(files).map(([name, f]) => ({ name, filename: f.filename, type: f.type, size: f.data.length }));
}

class RequestRecorder {
  constructor() {
    this.requests_ = []; // { entry, bytes }, oldest first
    this.heldBytes_ = 0;
  }

  // `body` is what the host parsed ({ fields, files }), or null with `bodyError` when it could not.
  add({ host, req, body, bytes, tokenPresent, tokenMatched, bodyError }) {
    const entry = {
      host,
      method: req.method,
      path: req.path,
      contentType: String(req.headers['content-type'] ?? ''),
      tokenPresent,
      tokenMatched,
      query: maskFields({ ...req.query }),
      fields: maskFields(body?.fields ?? {}),
      files: fileParts(body?.files ?? {}),
    };
    if (bodyError) entry.bodyError = bodyError;
    this.requests_.push({ entry, bytes });
    this.heldBytes_ += bytes;
    if (this.requests_.length >= 2 * KEPT_REQUESTS) this.dropOldest_(this.requests_.length - KEPT_REQUESTS);
    while (this.heldBytes_ > MAX_HELD_BYTES && this.requests_.length > 1) this.dropOldest_(1);
  }

  // The requests of `host` and/or `path`; all without either.
  requests({ host, path } = {}) {
    return this.requests_
      .map((r) => r.entry)
      .filter((e) => (!host || e.host === host) && (!path || e.path === path));
  }

  clear() {
    this.requests_ = [];
    this.heldBytes_ = 0;
  }

  dropOldest_(n) {
    for (const r of this.requests_.splice(0, n)) this.heldBytes_ -= r.bytes;
  }
}

module.exports = { RequestRecorder, maskFields, KEPT_REQUESTS };
