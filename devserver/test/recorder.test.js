'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { EventEmitter } = require('node:events');
const { Socket } = require('engine.io-client');
const { startServer, makeUser, connect, waitFor, sleep } = require('./helpers');
const { Recorder, splitEvent } = require('../src/match/Recorder');

test('event packets split into the name and the raw argument text', () => {
  const cases = [
    ['2["moveToken",{"b":1,"a":null}]', { event: 'moveToken', args: '{"b":1,"a":null}' }],
    ['2["leftFromTable",""]', { event: 'leftFromTable', args: '""' }],
    ['2["getPendingMatches"]', { event: 'getPendingMatches', args: '' }],
    ['212["x",1, "]"]', { event: 'x', args: '1, "]"' }], // with an ack id
    ['2["a\\"b",{"d":"\\u20B9"}]', { event: 'a"b', args: '{"d":"\\u20B9"}' }],
    ['2/admin,["x",1]', null], // another namespace
    ['0{"token":1}', null],
    ['3["x"]', null],
    ['2[1,2]', null],
    ['2["x"1]', null],
    ['2["x",1', null],
    ['2["\\x",1]', null], // a bad escape in the name
  ];
  for (const [packet, expected] of cases) assert.deepEqual(splitEvent(packet), expected, packet);
});

test('a busy server keeps only the newest events', () => {
  const recorder = new Recorder();
  const socket = Object.assign(new EventEmitter(), { id: 's1', conn: new EventEmitter() });
  recorder.watch(socket);
  recorder.bind('s1', '7');
  for (let i = 0; i < 3999; i++) socket.conn.emit('packet', { type: 'message', data: `2["n",${i}]` });
  assert.equal(recorder.received({ userId: '7' }).length, 3999);
  socket.conn.emit('packet', { type: 'message', data: '2["n",3999]' });
  const kept = recorder.received({ userId: '7' });
  assert.equal(kept.length, 2000);
  assert.deepEqual([kept[0].args, kept[1999].args], ['2000', '3999']);
});

// A Socket.IO client written by hand: the default namespace over a bare Engine.IO socket, whose
// messages are Socket.IO packets sent as given.
function rawClient(ctx) {
  const socket = new Socket(ctx.base('tournament'), { path: '/socket.io/', transports: ['websocket'] });
  const connected = new Promise((resolve, reject) => {
    socket.on('open', () => socket.send('0'));
    socket.on('message', (data) => {
      if (String(data).startsWith('0')) resolve(JSON.parse(String(data).slice(1)).sid);
    });
    socket.on('error', reject);
  });
  return { socket, connected };
}

test('the match server keeps what each user sent, as it came', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const received = async (userId) => (await ctx.api(`/__control/received?userId=${userId}`, undefined, { method: 'GET' })).received;
  const a = await makeUser(ctx, '9100000101');
  const b = await makeUser(ctx, '9100000102');

  const raw = rawClient(ctx);
  const sid = await raw.connected;
  const packets = [
    ['leftFromTable', '""'], // before the identity: still this user's once it is known
    ['connnectsenduserid', `{"userId":"${a.userId}","socketId":"${sid}"}`],
    ['sendMessage', '{"title":"m","desc":"Hi \\u20B9","from":null, "to":"2"}'],
    ['getPendingMatches', ''],
  ];
  const answered = waitFor(raw.socket, 'message', (data) => String(data).startsWith('2["getPendingMatches"'));
  for (const [event, args] of packets) raw.socket.send(`2[${JSON.stringify(event)}${args ? `,${args}` : ''}]`);
  const other = connect(ctx, b.userId);
  await other.ready;
  await answered;
  const expected = packets.map(([event, args]) => ({ socketId: sid, event, args }));
  assert.deepEqual(await received(a.userId), expected);
  assert.deepEqual(await received(b.userId), [{ socketId: other.socket.id, event: 'connnectsenduserid', args: `{"userId":"${b.userId}","socketId":"${other.socket.id}"}` }]);

  raw.socket.close();
  await sleep(100);
  assert.deepEqual(await received(a.userId), expected, 'a closed socket keeps its record');
  assert.equal((await ctx.api('/__control/received/clear', { userId: a.userId })).status, true);
  assert.deepEqual(await received(a.userId), []);
  assert.equal((await received(b.userId)).length, 1, 'only that user is cleared');
  await ctx.api('/__control/received/clear', {});
  assert.deepEqual(await received(b.userId), []);
  const missing = await ctx.api('/__control/received', undefined, { method: 'GET' });
  assert.equal(missing.httpStatus, 400);
  other.socket.close();
});
