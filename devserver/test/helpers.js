'use strict';
// Starts a dev server on free ports with fast timers, and small clients for REST and Socket.IO.
const { io } = require('socket.io-client');
const { DevServer } = require('../src/server');
const { makeConfig } = require('../src/config');
const { Log } = require('../src/log');

const FAST = {
  apiPort: 0, tournamentPort: 0, paymentPort: 0, payment2Port: 0, scryptCost: 1024,
  botWaitSeconds: 0.3, turnSeconds: 5, botRollSeconds: 0.01, botMoveSeconds: 0.01, stepSeconds: 0.001, turnGapSeconds: 0.005,
};

async function startServer(overrides = {}) {
  const lines = [];
  const server = new DevServer(makeConfig({ ...FAST, ...overrides }), { log: new Log({ sink: (l) => lines.push(l) }) });
  await server.start();
  const base = (role) => `http://127.0.0.1:${server.ports[role]}`;
  const request = async (role, path, body, { token = server.config.accessToken, raw = false, method = 'POST', headers = {} } = {}) => {
    const init = { method, headers: { ...headers } };
    if (token) init.headers['x-access-token'] = token;
    if (body !== undefined) {
      if (body instanceof URLSearchParams || body instanceof FormData) init.body = body;
      else if (typeof body === 'string') {
        init.body = body;
        init.headers['content-type'] ??= 'application/json';
      } else {
        init.body = JSON.stringify(body);
        init.headers['content-type'] = 'application/json';
      }
    }
    const res = await fetch(base(role) + path, init);
    const textBody = await res.text();
    return raw ? { httpStatus: res.status, text: textBody, type: res.headers.get('content-type') } : { ...JSON.parse(textBody), httpStatus: res.status };
  };
  return { server, lines, base, request, api: (path, body, opts) => request('api', path, body, opts) };
}

// A verified player made through the test hook.
async function makeUser(ctx, mobile, fields = {}) {
  const reply = await ctx.api('/__control/users', { mobile, password: 'secret', name: `P${mobile.slice(-3)}`, mainWallet: '500', ...fields });
  return reply.user;
}

function connect(ctx, userId) {
  const socket = io(ctx.base('tournament'), { path: '/socket.io/', transports: ['websocket'], reconnection: false, forceNew: true });
  const received = [];
  socket.onAny((event, ...args) => received.push({ event, args }));
  const ready = new Promise((resolve, reject) => {
    socket.once('connect', () => {
      if (userId) socket.emit('connnectsenduserid', { userId, socketId: socket.id });
      resolve();
    });
    socket.once('connect_error', reject);
  });
  return { socket, received, ready };
}

// Resolves with the args of the next `event` that passes `test`, or rejects after `seconds`.
function waitFor(socket, event, test = () => true, seconds = 10) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      socket.off(event, handler);
      reject(new Error(`no ${event} within ${seconds} s`));
    }, seconds * 1000);
    function handler(...args) {
      if (!test(...args)) return;
      clearTimeout(timer);
      socket.off(event, handler);
      resolve(args);
    }
    socket.on(event, handler);
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

module.exports = { startServer, makeUser, connect, waitFor, sleep };
