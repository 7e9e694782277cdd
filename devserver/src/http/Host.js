'use strict';
// One REST host (API, tournament, payment, second payment): an express app whose routes are plain
// functions from the request's fields to a reply. It logs one line per request, checks the access
// token where the client sends it, and answers every fault with a JSON error instead of crashing.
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

function digest(text) {
  return crypto.createHash('sha256').update(String(text)).digest();
}

class Host {
  constructor(name, { log, config }) {
    this.name = name;
    this.log_ = log;
    this.config_ = config;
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

  tokenAccepted_(req) {
    const expected = this.config_.accessToken;
    if (!expected) return true;
    const given = req.headers['x-access-token'];
    return typeof given === 'string' && crypto.timingSafeEqual(digest(given), digest(expected));
  }

  route_(method, path, handler, { token = false } = {}) {
    this.app[method](path, async (req, res) => {
      try {
        if (token && !this.tokenAccepted_(req)) throw new BadRequest('Invalid access token', 401);
        const body = req.method === 'GET' || req.method === 'HEAD' ? { fields: {}, files: {} } : await readBody(req);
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
