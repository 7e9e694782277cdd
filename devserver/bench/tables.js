'use strict';
// Benchmark: N simultaneous tables played to the end and replaced at once, for S seconds.
//   node bench/tables.js [--tables 200] [--seconds 10] [--mode server|socket] [--pace fast|real]
// "server": bot-only tables inside the match server. "socket": each table has one player that
// connects over Socket.IO and plays like a bot against three server bots.
const { io } = require('socket.io-client');
const { DevServer } = require('../src/server');
const { makeConfig } = require('../src/config');
const { Log } = require('../src/log');
const { Board } = require('../src/match/Board');
const { chooseToken } = require('../src/match/Bot');

function option(name, fallback) {
  const i = process.argv.indexOf(`--${name}`);
  return i >= 0 ? process.argv[i + 1] : fallback;
}

const TABLES = Number(option('tables', 200));
const SECONDS = Number(option('seconds', 10));
const MODE = option('mode', 'server');
const PACE = option('pace', 'fast');

const PACES = {
  fast: { botWaitSeconds: 0.05, botRollSeconds: 0.01, botMoveSeconds: 0.01, stepSeconds: 0.001, turnGapSeconds: 0.01 },
  real: {},
};

function mb(bytes) {
  return `${(bytes / 1048576).toFixed(1)} MB`;
}

async function runServerMode(server) {
  const tables = new Set();
  let finished = 0;
  let events = 0;
  const open = () => {
    const m = server.match.createBotTable(4);
    tables.add(m);
  };
  for (let i = 0; i < TABLES; i++) open();
  const sweep = setInterval(() => {
    for (const m of tables) {
      if (m.state !== 'ended') continue;
      events += m.events;
      tables.delete(m);
      finished++;
      open();
    }
  }, 20);
  return async () => {
    clearInterval(sweep);
    for (const m of tables) events += m.events;
    return { events, finished };
  };
}

// One Socket.IO player per table, playing by the bot's rules from the relayed events.
function playerBot(server, user, stats) {
  const socket = io(`http://127.0.0.1:${server.ports.tournament}`, { path: '/socket.io/', transports: ['websocket'], forceNew: true });
  let board = null;
  let order = [];
  let tableId = '';
  const join = () => socket.emit('joinRoom', { userId: user.userId, roomId: 'c4-10', players: '4', color: 'Blue', type: 'Real', gameMode: 'Classic', value: '10', isFree: 'No', playerType: 'Real' });
  socket.onAny(() => stats.received++);
  socket.on('connect', () => {
    socket.emit('connnectsenduserid', { userId: user.userId, socketId: socket.id });
    join();
  });
  socket.on('playerObject', (list) => {
    if (!list[0]?.isStart) return;
    if (!board || tableId !== list[0].tableId) {
      board = new Board(list.length);
      order = list.map((p) => p.userId);
      tableId = list[0].tableId;
    }
    if (list.some((p) => p.isWin)) {
      stats.finished++;
      board = null;
      setTimeout(join, 5);
      return;
    }
    const me = list.find((p) => p.userId === user.userId);
    if (me?.isturn) socket.emit('diceRoll', { isTest: 'Yes', diceNumber: 1 + Math.floor(Math.random() * 6), tableId, userId: user.userId, playerType: 'Real' });
  });
  socket.on('diceResult', (d) => {
    if (d.userId !== user.userId || !board) return;
    const t = chooseToken(board, order.indexOf(user.userId), d.diceNumber);
    if (t >= 0) socket.emit('moveToken', { status: 'active', tokenIndex: t, tableId, userId: user.userId, playerType: 'Real' });
  });
  socket.on('moveTokenResult', (m) => board && board.move(order.indexOf(m.userId), m.tokenIndex, m.diceNum));
  return socket;
}

async function runSocketMode(server) {
  const stats = { received: 0, finished: 0 };
  const sockets = [];
  for (let i = 0; i < TABLES; i++) {
    const mobile = String(8000000000 + i);
    const res = await fetch(`http://127.0.0.1:${server.ports.api}/__control/users`, {
      method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ mobile, mainWallet: '1000000' }),
    });
    sockets.push(playerBot(server, (await res.json()).user, stats));
  }
  return async () => {
    for (const s of sockets) s.close();
    return { events: stats.received, finished: stats.finished };
  };
}

async function main() {
  const config = makeConfig({ apiPort: 0, tournamentPort: 0, paymentPort: 0, payment2Port: 0, quiet: true, scryptCost: 1024, ...PACES[PACE] });
  const server = new DevServer(config, { log: new Log({ quiet: true }) });
  await server.start();
  const before = process.memoryUsage();
  const stop = MODE === 'socket' ? await runSocketMode(server) : await runServerMode(server);
  const started = Date.now();
  let peakRss = 0;
  let peakHeap = 0;
  const sampler = setInterval(() => {
    const m = process.memoryUsage();
    peakRss = Math.max(peakRss, m.rss);
    peakHeap = Math.max(peakHeap, m.heapUsed);
  }, 200);
  await new Promise((r) => setTimeout(r, SECONDS * 1000));
  clearInterval(sampler);
  const { events, finished } = await stop();
  const elapsed = (Date.now() - started) / 1000;
  const label = MODE === 'socket' ? 'events received by players' : 'table events';
  console.log(`tables=${TABLES} mode=${MODE} pace=${PACE} seconds=${elapsed.toFixed(1)}`);
  console.log(`${label}: ${events} (${Math.round(events / elapsed)} per second), matches finished: ${finished}`);
  console.log(`socket events received by the server: ${server.match.eventsIn}`);
  console.log(`memory: rss ${mb(before.rss)} -> peak ${mb(peakRss)}, heap ${mb(before.heapUsed)} -> peak ${mb(peakHeap)}`);
  await server.stop();
  process.exit(0);
}

main().catch((err) => {
  console.error(err);
  process.exit(1);
});
