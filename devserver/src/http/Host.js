'use strict';
// One REST host (API, tournament, payment, second payment): an express app whose routes are plain
// functions from the request's fields to a reply. It logs one line per request, records what the
// client sent and applies the reply rules tests set, checks the access token where the client sends
// it, and answers every fault with a JSON error instead of crashing.
const crypto = require('node:crypto');
const express = require('express');
const { BadRequest, readBody, Fields } = require('./body');

class Reply {
  constructor(kind, body, status = 200) {
    this.kind = kind;
    this.body = body;
    this.status = status;
  }

  static html(text) {
    return new Reply('html', text);
  }

  static text(text) {
    return new Reply('text', text);
  }

  static png(buffer) {
    return new Reply('png', buffer);
  }
}

function errorBody(message) {
  return { status: false, success: '0', message, msg: message };
}

const NO_BODY = Object.freeze({ fields: {}, files: {}, bytes: 0 });

function digest(text) {
  return crypto.createHash('sha256').update(String(text)).digest();
}

class Host {
  constructor(name, { log, config, requests, replies }) {
    this.name = name;
    this.log_ = log;
    this.config_ = config;
    this.requests_ = requests;
    this.replies_ = replies;
    this.app = express();
    this.app.disable('x-powered-by');
    this.app.use((req, res, next) => {
      const started = process.hrtime.bigint();
      res.on('finish', () => {
        const ms = Number(process.hrtime.bigint() - started) / 1e6;
        this.log_.info('http', `${this.name} ${req.method} ${req.path} ${res.statusCode} ${ms.toFixed(1)}ms`);
      });
      next();
    });
    this.app.use((req, res, next) => {
      this.intercept_(req, res, next).catch((err) => this.fail_(req, res, err));
    });
  }

  get(path, handler, options = {}) {
    this.route_('get', path, handler, options);
  }

  post(path, handler, options = {}) {
    this.route_('post', path, handler, options);
  }

  // The client posts some pages and gets others; both reach the handler.
  any(path, handler, options = {}) {
    this.route_('all', path, handler, options);
  }

  use(path, router) {
    this.app.use(path, router);
  }

  token_(req) {
    const given = req.headers['x-access-token'];
    const present = typeof given === 'string';
    return { present, matched: present && crypto.timingSafeEqual(digest(given), digest(this.config_.accessToken)) };
  }

  tokenAccepted_(req) {
    return !this.config_.accessToken || this.token_(req).matched;
  }

  // Every request but the test hooks': the body is read once for the route, the request recorded,
  // then a reply rule may answer for the route, delay it or close the connection.
  async intercept_(req, res, next) {
    if (req.path.startsWith('/__control/')) return next();
    let body = NO_BODY;
    let bodyError = null;
    try {
      if (req.method !== 'GET' && req.method !== 'HEAD') body = await readBody(req);
    } catch (err) {
      bodyError = err;
    }
    const token = this.token_(req);
    this.requests_.add({
      host: this.name, req, body: bodyError ? null : body, bytes: body.bytes,
      tokenPresent: token.present, tokenMatched: token.matched, bodyError: bodyError?.message,
    });
    req.parsedBody = body;
    const proceed = () => (bodyError ? this.fail_(req, res, bodyError) : next());
    const rule = this.replies_.take(this.name, req.path);
    if (!rule) return proceed();
    if (rule.drop) {
      this.log_.info('http', `${this.name} ${req.method} ${req.path} connection closed by test hook`);
      req.socket.destroy();
    } else if (rule.status !== undefined) {
      const json = typeof rule.body !== 'string';
      res.status(rule.status).type(json ? 'application/json' : 'text/plain; charset=utf-8').send(json ? JSON.stringify(rule.body) : rule.body);
    } else {
      setTimeout(proceed, rule.delaySeconds * 1000).unref();
    }
  }

  route_(method, path, handler, { token = false } = {}) {
    this.app[method](path, async (req, res) => {
      try {
        if (token && !this.tokenAccepted_(req)) throw new BadRequest('Invalid access token', 401);
        const body = req.parsedBody ?? (req.method === 'GET' || req.method === 'HEAD' ? NO_BODY : await readBody(req));
        const fields = new Fields({ ...req.query, ...body.fields }, body.files);
        const reply = await handler({ req, fields, params: req.params });
        this.send_(res, reply);
      } catch (err) {
        this.fail_(req, res, err);
      }
    });
  }

  send_(res, reply) {
    if (!(reply instanceof Reply)) {
      res.status(200).json(reply);
      return;
    }
    const types = { html: 'text/html; charset=utf-8', text: 'text/plain; charset=utf-8', png: 'image/png' };
    res.status(reply.status).type(types[reply.kind]).send(reply.body);
  }

  fail_(req, res, err) {
    if (res.headersSent) return;
    if (err instanceof BadRequest) {
      res.status(err.status).json(errorBody(err.message));
      return;
    }
    this.log_.error('http', `${this.name} ${req.method} ${req.path} failed: ${err.stack || err}`);
    res.status(500).json(errorBody('Internal server error'));
  }

  // Unknown paths and faults outside a route still answer in JSON.
  finish() {
    this.app.use((req, res) => res.status(404).json(errorBody(`Not found: ${req.method} ${req.path}`)));
    this.app.use((err, req, res, next) => {
      void next;
      this.fail_(req, res, err);
    });
  }
}

module.exports = { Host, Reply, errorBody };
