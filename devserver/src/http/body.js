'use strict';
// Reading request bodies (JSON, url-encoded or multipart forms) and their fields. Anything malformed
// becomes a BadRequest, which the host turns into a JSON error reply.
const { parseMultipart } = require('./multipart');

const MAX_BODY_BYTES = 24 * 1024 * 1024; // KYC photos travel as base64 text in one form

class BadRequest extends Error {
  constructor(message, status = 400) {
    super(message);
    this.status = status;
  }
}

function readRaw(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY_BYTES) {
        reject(new BadRequest('Request body too large', 413));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

function parseJsonObject(text) {
  let value;
  try {
    value = JSON.parse(text);
  } catch {
    throw new BadRequest('Request body is not valid JSON');
  }
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw new BadRequest('Request body must be a JSON object');
  return value;
}

async function readBody(req) {
  const raw = await readRaw(req);
  const type = String(req.headers['content-type'] || '').toLowerCase();
  if (type.startsWith('multipart/form-data')) {
    const parsed = parseMultipart(raw, req.headers['content-type']);
    if (!parsed) throw new BadRequest('Request body is not a valid multipart form');
    return { ...parsed, bytes: raw.length };
  }
  const text = raw.toString('utf8');
  if (type.startsWith('application/x-www-form-urlencoded')) {
    return { fields: Object.fromEntries(new URLSearchParams(text)), files: {}, bytes: raw.length };
  }
  if (text.trim() === '') return { fields: {}, files: {}, bytes: raw.length };
  return { fields: parseJsonObject(text), files: {}, bytes: raw.length };
}

// Typed access to the fields of one request.
class Fields {
  constructor(values, files = {}) {
    this.values_ = values;
    this.files_ = files;
  }

  has(name) {
    return this.values_[name] !== undefined && this.values_[name] !== null;
  }

  // Text field; numbers are accepted as their decimal text. Missing and null give `fallback`.
  text(name, { required = false, fallback = '', max = 4096 } = {}) {
    const value = this.values_[name];
    if (value === undefined || value === null) {
      if (required) throw new BadRequest(`Missing field "${name}"`);
      return fallback;
    }
    if (typeof value !== 'string' && typeof value !== 'number') throw new BadRequest(`Field "${name}" must be text`);
    const text = String(value);
    if (text.length > max) throw new BadRequest(`Field "${name}" is too long`);
    if (required && text.trim() === '') throw new BadRequest(`Missing field "${name}"`);
    return text;
  }

  // The value as sent, for fields that are lists or flags.
  raw(name) {
    return this.values_[name];
  }

  file(name) {
    return this.files_[name] ?? null;
  }
}

module.exports = { BadRequest, readBody, Fields };
