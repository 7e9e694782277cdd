'use strict';
// The hooks tests use to see what the REST hosts received, to make their replies fail, come late or
// carry any text, and to reach a socket by its connection.
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const os = require('node:os');
const { startServer, makeUser, connect, waitFor, sleep } = require('./helpers');
const { RequestRecorder, KEPT_REQUESTS } = require('../src/http/RequestRecorder');

const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 1, 2, 3, 4, 5, 6, 7]);

async function requests(ctx, query = '') {
  return (await ctx.api(`/__control/requests${query}`, undefined, { method: 'GET' })).requests;
}

test('the request recorder', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const user = await makeUser(ctx, '9200000001');

  await t.test('keeps each request with its fields masked and its file parts by size', async () => {
    const form = new FormData();
    form.append('userid', user.userId);
    form.append('file', new Blob([PNG], { type: 'image/png' }), 'file.png');
    assert.equal((await ctx.api('/updateimage', form)).msg, 'file saved successfully');
    await ctx.api('/login', { email: user.mobile, password: 'secret', deviceId: 'd1', LoginType: 'phone' });
    const withdraw = new URLSearchParams({
      user_id: user.userId, type: 'bank', bank_account_no: '123456789012', bank_ifsc_code: 'SBIN0001234', bank_account_name: 'Ravi', upi_id: '', amount: '200',
    });
    await ctx.api('/withdraw', withdraw, { token: 'wrong' });
    await ctx.request('payment', '/index.php/Kyc/getKyc', { userId: user.userId });

    const api = await requests(ctx, '?host=api');
    assert.deepEqual(api.map((r) => r.path), ['/updateimage', '/login', '/withdraw'], 'hooks are not recorded, other hosts filtered out');
    const [image, login, bank] = api;
    assert.match(image.contentType, /^multipart\/form-data; boundary=/);
    assert.deepEqual(image.fields, { userid: user.userId });
    assert.deepEqual(image.files, [{ name: 'file', filename: 'file.png', type: 'image/png', size: PNG.length }]);
    assert.deepEqual([image.tokenPresent, image.tokenMatched], [true, true]);

    assert.deepEqual(login.fields, { email: user.mobile, password: '******', deviceId: 'd1', LoginType: 'phone' });
    assert.deepEqual([login.method, login.contentType, login.tokenPresent, login.tokenMatched], ['POST', 'application/json', true, true]);

    assert.equal(bank.fields.bank_account_no, '************');
    assert.equal(bank.fields.bank_account_name, '****', 'an account holder is personal too');
    assert.equal(bank.fields.bank_ifsc_code, 'SBIN0001234');
    assert.deepEqual([bank.tokenPresent, bank.tokenMatched], [true, false]);

    const kyc = await requests(ctx, `?host=payment&path=${encodeURIComponent('/index.php/Kyc/getKyc')}`);
    assert.deepEqual(kyc.map((r) => [r.host, r.fields.userId]), [['payment', user.userId]]);
  });

  await t.test('masks by key anywhere in the body, and keeps the query and unreadable bodies', async () => {
    await ctx.api('/__control/requests/clear', {});
    await ctx.api('/OtpVerify', { mobile: user.mobile, otp: '1234', nested: { panCard_no: 'ABCDE1234F', list: [{ adharNo: 12345 }] } });
    await ctx.api('/leaderboard?duration=week&accessToken=abc', undefined, { method: 'GET' });
    await ctx.api('/login', '{broken');
    await ctx.api('/noSuchRoute', {});
    const [otp, board, broken, unknown] = await requests(ctx);
    assert.deepEqual(otp.fields, { mobile: user.mobile, otp: '****', nested: { panCard_no: '**********', list: [{ adharNo: '*****' }] } });
    assert.deepEqual([board.method, board.path, board.query], ['GET', '/leaderboard', { duration: 'week', accessToken: '***' }]);
    assert.deepEqual([broken.fields, broken.bodyError], [{}, 'Request body is not valid JSON']);
    assert.equal(unknown.path, '/noSuchRoute');
  });

  await t.test('clear forgets everything recorded', async () => {
    assert.equal((await ctx.api('/__control/requests/clear', {})).status, true);
    assert.deepEqual(await requests(ctx), []);
  });
});

test('a busy recorder keeps only the newest requests', () => {
  const recorder = new RequestRecorder();
  const req = (i) => ({ method: 'POST', path: `/p${i}`, headers: {}, query: {} });
  const add = (i) => recorder.add({ host: 'api', req: req(i), body: { fields: {}, files: {} }, bytes: 10, tokenPresent: false, tokenMatched: false });
  for (let i = 0; i < 2 * KEPT_REQUESTS - 1; i++) add(i);
  assert.equal(recorder.requests().length, 2 * KEPT_REQUESTS - 1);
  add(2 * KEPT_REQUESTS - 1);
  const kept = recorder.requests();
  assert.equal(kept.length, KEPT_REQUESTS);
  assert.deepEqual([kept[0].path, kept.at(-1).path], [`/p${KEPT_REQUESTS}`, `/p${2 * KEPT_REQUESTS - 1}`]);

  const big = new RequestRecorder();
  for (let i = 0; i < 5; i++) big.add({ host: 'api', req: req(i), body: null, bytes: 20 * 1024 * 1024, tokenPresent: false, tokenMatched: false });
  assert.deepEqual(big.requests().map((r) => r.path), ['/p2', '/p3', '/p4'], 'at most 64 MB of bodies are held');
});

test('reply rules', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const rule = (body) => ctx.api('/__control/reply', body);
  const settings = () => ctx.request('api', '/getSettings', {}, { raw: true });
  const real = JSON.stringify({ status: true, success: '1', result: [{ spinWheelTimer: 1440 }] });

  await t.test('a canned text or JSON reply, sent as is, until its count runs out', async () => {
    assert.equal((await rule({ host: 'api', path: '/getSettings', status: 200, body: 'otp send', count: 2 })).status, true);
    for (let i = 0; i < 2; i++) assert.deepEqual(await settings(), { httpStatus: 200, text: 'otp send', type: 'text/plain; charset=utf-8' });
    assert.equal((await settings()).text, real, 'the third request gets the real reply');

    await rule({ host: 'payment', path: '/index.php/Kyc/getKyc', status: 502, body: { status: false, list: [1, 'x'] } });
    const kyc = await ctx.request('payment', '/index.php/Kyc/getKyc', { userId: '1' }, { raw: true });
    assert.deepEqual(kyc, { httpStatus: 502, text: '{"status":false,"list":[1,"x"]}', type: 'application/json; charset=utf-8' });
    const recorded = await requests(ctx, '?host=payment');
    assert.equal(recorded.length, 1, 'a canned request is still recorded');
  });

  await t.test('a late reply is the real one, after the others', async () => {
    await ctx.api('/__control/requests/clear', {});
    await rule({ host: 'api', path: '/getSettings', delaySeconds: 1 });
    const started = Date.now();
    let lateReply = null;
    const late = settings().then((r) => (lateReply = r));
    while ((await requests(ctx, '?path=/getSettings')).length === 0) await sleep(5); // the late one took the rule
    assert.equal((await settings()).text, real);
    assert.equal(lateReply, null, 'the next request was answered first');
    await late;
    assert.ok(Date.now() - started >= 990, 'waited the delay');
    assert.equal(lateReply.text, real);
  });

  await t.test('a dropped connection gets no reply, and clear ends every rule', async () => {
    await rule({ host: 'api', path: '/getSettings', drop: true, count: 3 });
    await assert.rejects(settings(), /fetch failed/);
    assert.equal((await ctx.api('/__control/reply/clear', {})).status, true);
    assert.equal((await settings()).text, real);
    await rule({ host: 'tournament', path: '/getCurrentTime', drop: true });
    await ctx.api('/__control/reset', {});
    assert.equal((await ctx.request('tournament', '/getCurrentTime', {}, { raw: true })).httpStatus, 200, 'reset clears rules');
  });

  await t.test('a rule names its host and path and one kind of reply', async () => {
    const bad = [
      { path: '/login', drop: true },
      { host: 'elsewhere', path: '/login', drop: true },
      { host: 'api', path: 'login', drop: true },
      { host: 'api', path: '/login' },
      { host: 'api', path: '/login', drop: true, delaySeconds: 1 },
      { host: 'api', path: '/login', status: 200, delaySeconds: 1 },
      { host: 'api', path: '/login', status: 99 },
      { host: 'api', path: '/login', status: 200.5 },
      { host: 'api', path: '/login', drop: true, count: 0 },
      { host: 'api', path: '/login', delaySeconds: -1 },
    ];
    for (const body of bad) assert.equal((await rule(body)).httpStatus, 400, JSON.stringify(body));
    assert.equal((await ctx.api('/getSettings', {})).status, true, 'no refused rule took effect');
  });
});

test('socket hooks by connection', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const user = await makeUser(ctx, '9200000002');
  const guest = connect(ctx); // never names a user, as the resume probe before its question
  const player = connect(ctx, user.userId);
  await Promise.all([guest.ready, player.ready]);
  for (const { socket } of [guest, player]) {
    socket.emit('onlinePlayerCount', '');
    await waitFor(socket, 'onlinePlayerCount');
  }
  const socketId = guest.socket.id;

  const received = await ctx.api(`/__control/received?socketId=${socketId}`, undefined, { method: 'GET' });
  assert.deepEqual(received.received, [{ socketId, event: 'onlinePlayerCount', args: '""' }]);

  const pushed = waitFor(guest.socket, 'sessionMessage');
  assert.equal((await ctx.api('/__control/push', { socketId, event: 'sessionMessage', args: ['Hi'] })).sockets, 1);
  assert.deepEqual(await pushed, ['Hi']);
  assert.equal((await ctx.api('/__control/push', { socketId, userId: user.userId, event: 'x' })).sockets, 0, 'the guest is not that user');

  await ctx.api('/__control/received/clear', { socketId });
  assert.deepEqual((await ctx.api(`/__control/received?socketId=${socketId}`, undefined, { method: 'GET' })).received, []);
  assert.equal((await ctx.api(`/__control/received?userId=${user.userId}`, undefined, { method: 'GET' })).received.length, 2, 'the player keeps its record');

  const gone = new Promise((resolve) => guest.socket.once('disconnect', resolve));
  assert.equal((await ctx.api('/__control/drop', { socketId })).dropped, 1);
  await gone;
  assert.equal(player.socket.connected, true, 'only that connection is dropped');

  const lost = new Promise((resolve) => player.socket.once('disconnect', resolve));
  assert.equal((await ctx.api('/__control/drop', { socketId: player.socket.id, lost: true })).dropped, 1);
  assert.equal(await lost, 'transport close', 'a lost connection, which a client retries');
  assert.equal((await ctx.api('/__control/drop', { socketId })).dropped, 0);
  assert.equal((await ctx.api('/__control/drop', {})).httpStatus, 400);
  player.socket.close();
});

// Requests from this machine's own outside address, which is not loopback.
function outsideAddress() {
  for (const list of Object.values(os.networkInterfaces())) {
    const found = list.find((a) => a.family === 'IPv4' && !a.internal);
    if (found) return found.address;
  }
  return null;
}

function rawRequest(host, port, method, path) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host, port, method, path, localAddress: host, headers: { 'content-type': 'application/json' } }, (res) => {
      let text = '';
      res.on('data', (c) => (text += c));
      res.on('end', () => resolve({ status: res.statusCode, text }));
    });
    req.on('error', reject);
    req.end(method === 'POST' ? '{"userId":"1001","mobile":"9200000009","seconds":5}' : undefined);
  });
}

test('every hook refuses a peer that is not loopback', async (t) => {
  const address = outsideAddress();
  if (!address) return t.skip('this machine has no outside address');
  const ctx = await startServer({ host: address });
  t.after(() => ctx.server.stop());
  const hooks = ctx.server.hosts.api.app._router.stack
    .filter((layer) => layer.route?.path.startsWith?.('/__control/'))
    .map((layer) => [Object.keys(layer.route.methods)[0].toUpperCase(), layer.route.path.replace(':userId', '1001')]);
  for (const hook of ['GET /__control/requests', 'POST /__control/reply', 'POST /__control/reset']) assert.ok(hooks.some((h) => h.join(' ') === hook), hook);
  for (const [method, path] of hooks) {
    const reply = await rawRequest(address, ctx.server.ports.api, method, path);
    assert.equal(reply.status, 403, `${method} ${path}`);
    assert.match(reply.text, /loopback peers only/);
  }
  assert.equal(Object.keys(ctx.server.store.state.users).length, 0, 'no refused hook took effect');
});

test('played games and support messages for the leaderboard, history and support screens', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const asha = await makeUser(ctx, '9200000011', { name: 'Asha' });
  const ravi = await makeUser(ctx, '9200000012', { name: 'Ravi' });
  const games = [
    { userId: asha.userId, isWin: 'Win', amount: '18', bet: '10', agoSeconds: 2 * 3600, tableId: 501 },
    { userId: ravi.userId, isWin: 'Win', amount: '36.5', bet: '20', agoSeconds: 3 * 86400 },
    { userId: asha.userId, isWin: 'Win', amount: '90', bet: '50', agoSeconds: 20 * 86400 },
    { userId: asha.userId, isWin: 'Loss', amount: '10', bet: '10', agoSeconds: 3600, gameType: 'Quick' },
  ];
  for (const g of games) assert.equal((await ctx.api('/__control/games', g)).status, true);

  const board = async (duration) => (await ctx.api(`/leaderboard?duration=${duration}`, undefined, { method: 'GET' })).data
    .map((e) => [e.user_name, e.winWallet]);
  assert.deepEqual(await board('day'), [['Asha', 18]], 'a loss wins nothing');
  assert.deepEqual(await board('week'), [['Ravi', 36.5], ['Asha', 18]]);
  assert.deepEqual(await board('month'), [['Asha', 108], ['Ravi', 36.5]]);

  const history = (await ctx.api('/getGameHistory', { userId: asha.userId })).result;
  assert.deepEqual(history.map((g) => [g.isWin, g.winOrLossAmount, g.betValue, g.gameType]),
    [['Win', 18, 10, 'Classic'], ['Win', 90, 50, 'Classic'], ['Loss', 10, 10, 'Quick']]);
  assert.equal(history[0].tableId, 501);
  assert.match(history[0].dateAndTime, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/);

  for (const bad of [{ userId: asha.userId, isWin: 'Draw', amount: '1' }, { userId: asha.userId, isWin: 'Win' }, { userId: '999999', isWin: 'Win', amount: '1' }]) {
    const reply = await ctx.api('/__control/games', bad);
    assert.equal(reply.status, false, JSON.stringify(bad));
  }

  const text = 'खेल में दिक्कत है, मदद करें';
  assert.equal((await ctx.api('/support', { userId: asha.userId, title: ' ', message: text })).success, '2');
  await ctx.api('/support', { userId: ravi.userId, title: ' ', message: 'short' });
  const stored = (await ctx.api(`/__control/support?userId=${asha.userId}`, undefined, { method: 'GET' })).support;
  assert.deepEqual(stored.map((m) => [m.title, m.message]), [[' ', text]]);
});

test('history entries of any kind, status and amounts join their "/transition" list as given', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const asha = await makeUser(ctx, '9200000021', { name: 'Asha' });
  const pending = { paymentType: 'upi', status: 'Pending', amount: 50 };
  const oddGame = { isWin: 'Draw', betvalue: 0, coins: null, created: '2024-03-05T10:20:00' };
  assert.equal((await ctx.api('/__control/ledger', { userId: asha.userId, kind: 'payment', entry: pending })).status, true);
  assert.equal((await ctx.api('/__control/ledger', { userId: asha.userId, kind: 'game', entry: oddGame })).status, true);

  const history = await ctx.api('/transition', new URLSearchParams({ userId: asha.userId }), { token: '' });
  const [games, , payments] = history.data;
  assert.deepEqual(games.at(-1), oddGame, 'sent exactly as given, nulls kept');
  assert.deepEqual(payments.at(-1), pending, 'no "created" added');

  for (const bad of [
    { userId: asha.userId, kind: 'refund', entry: {} },
    { userId: asha.userId, kind: 'game', entry: [1] },
    { userId: asha.userId, kind: 'game' },
    { userId: '999999', kind: 'game', entry: {} },
  ]) {
    const reply = await ctx.api('/__control/ledger', bad);
    assert.equal(reply.status, false, JSON.stringify(bad));
  }
});
