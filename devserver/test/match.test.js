'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, makeUser, connect, waitFor, sleep } = require('./helpers');
const { Board } = require('../src/match/Board');
const { chooseToken } = require('../src/match/Bot');

const joinRequest = (userId, roomId, players = '2') => ({
  userId, roomId, players, color: 'Blue', type: 'Real', gameMode: 'Classic', value: '10.00', isFree: 'No', playerType: 'Real',
  tournamentId: roomId, currentRound: '0', remainingTable: null, RoomType: 'normal', RoomTime: '0',
});

// A player that rolls and moves by itself, and replays every relayed roll and move on a board of
// its own, which must always agree with the server's snapshot.
function autoPlayer(client, userId, { play = true } = {}) {
  const state = { board: null, order: [], last: null, mismatches: [], faces: {}, sawOwnDice: false, final: null };
  client.socket.on('playerObject', (list) => {
    if (!Array.isArray(list) || !list[0]?.isStart) return;
    if (!state.board) {
      state.order = list.map((p) => p.userId);
      state.board = new Board(list.length, {});
    }
    list.forEach((p, k) => {
      if (p.status !== 'Active' && state.board.players[k].active) state.board.remove(k);
      p.fourToken.forEach((tok) => {
        if (state.board.players[k].tokens[tok.tokenIndex].pos !== tok.position) state.mismatches.push({ userId: p.userId, tok });
      });
    });
    state.last = list;
    if (list.some((p) => p.isWin)) state.final = list;
    const me = list.find((p) => p.userId === userId);
    if (play && me?.isturn) client.socket.emit('diceRoll', { isTest: 'Yes', diceNumber: 1 + Math.floor(Math.random() * 6), tableId: me.tableId, userId, playerType: 'Real' });
  });
  client.socket.on('diceResult', (d) => {
    state.faces[d.userId] = d.diceNumber;
    if (d.userId !== userId || !play) return;
    state.sawOwnDice = true;
    const k = state.order.indexOf(userId);
    const t = chooseToken(state.board, k, d.diceNumber);
    if (t >= 0) client.socket.emit('moveToken', { status: 'active', tokenIndex: t, tableId: state.last[0].tableId, userId, playerType: 'Real' });
  });
  client.socket.on('moveTokenResult', (m) => {
    const k = state.order.indexOf(m.userId);
    state.board.move(k, m.tokenIndex, m.diceNum);
  });
  return state;
}

async function joined(ctx, mobile, fields) {
  const user = await makeUser(ctx, mobile, fields);
  const client = connect(ctx, user.userId);
  await client.ready;
  return { user, client };
}

// Seats a, then b, at one waiting four-seat table; resolves with the list that starts it.
async function seatTwo(a, b) {
  const started = waitFor(a.client.socket, 'playerObject', (l) => l[0]?.isStart);
  const seated = waitFor(a.client.socket, 'startRoundWaiting');
  a.client.socket.emit('joinRoom', joinRequest(a.user.userId, 'c4-10', '4'));
  await seated;
  b.client.socket.emit('joinRoom', joinRequest(b.user.userId, 'c4-10', '4'));
  return started;
}

test('match server', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const userOf = async (id) => (await ctx.api(`/__control/users/${id}`, undefined, { method: 'GET' })).user;

  await t.test('a full match against a bot: relayed events agree with the snapshots, money settles', async () => {
    const { user, client } = await joined(ctx, '9100000001');
    const state = autoPlayer(client, user.userId);
    const waiting = waitFor(client.socket, 'startRoundWaiting');
    client.socket.emit('joinRoom', joinRequest(user.userId, 'c2-10'));
    assert.ok((await waiting)[0] > 0);
    const [bot] = await waitFor(client.socket, 'isBotWinner');
    assert.equal(bot, 'No');
    await waitFor(client.socket, 'playerObject', (list) => list.some((p) => p.isWin), 60);
    await sleep(50);
    client.socket.close();
    assert.ok(state.sawOwnDice, 'the sender receives its own roll');
    assert.deepEqual(state.mismatches, []);
    const winner = state.final.find((p) => p.isWin);
    assert.ok(state.board.isFinished(state.order.indexOf(winner.userId)));
    assert.equal(state.final.filter((p) => p.isturn).length, 0);
    const after = await userOf(user.userId);
    const won = winner.userId === user.userId;
    assert.equal(after.mainWallet, '490'); // entry 10 paid from the main wallet
    assert.equal(after.winWallet, won ? '18' : '0'); // 2 x 10 less 10 % commission
    const history = await ctx.api('/getGameHistory', { userId: user.userId });
    assert.equal(history.result.length, 1);
    assert.equal(history.result[0].isWin, won ? 'Win' : 'Loss');
  });

  await t.test('turns that time out cost lives until the player is out', async () => {
    const slow = await startServer({ turnSeconds: 0.15, lives: 2, botRollSeconds: 0.01 });
    t.after(() => slow.server.stop());
    const { user, client } = await joined(slow, '9100000002');
    const lives = [];
    client.socket.on('playerObject', (list) => {
      const me = list.find((p) => p.userId === user.userId);
      if (me && list[0].isStart) lives.push(me.totalLifes);
    });
    client.socket.emit('joinRoom', joinRequest(user.userId, 'c2-10'));
    const [final] = await waitFor(client.socket, 'playerObject', (list) => list.some((p) => p.isWin), 30);
    client.socket.close();
    assert.ok(lives.includes(1), `lives seen: ${lives}`);
    const me = final.find((p) => p.userId === user.userId);
    assert.equal(me.status, 'Left');
    assert.equal(me.totalLifes, 0);
    assert.ok(final.find((p) => p.userId !== user.userId).isWin, 'the player still sees the result');
    const table = (await slow.api('/__control/tables', undefined, { method: 'GET' })).tables;
    assert.equal(table.length, 0, 'the table ended');
    assert.equal((await slow.api(`/__control/users/${user.userId}`, undefined, { method: 'GET' })).user.totalLoss, 1);
  });

  await t.test('with no human left in play the best-placed bot wins at once', async () => {
    const slow = await startServer({ turnSeconds: 0.15, lives: 2, botWaitSeconds: 1 });
    t.after(() => slow.server.stop());
    const a = await joined(slow, '9100000012');
    const b = await joined(slow, '9100000013');
    const [list] = await seatTwo(a, b);
    assert.deepEqual(list.slice(0, 2).map((p) => p.userId), [a.user.userId, b.user.userId]);
    const status = (l, who) => l.find((p) => p.userId === who.user.userId).status;
    const departed = waitFor(a.client.socket, 'playerObject', (l) => status(l, b) === 'Left');
    b.client.socket.emit('leftFromTable', '');
    await departed;
    const heardByB = b.client.received.length;
    // The match goes on without B: A's turns keep timing out until A is out too.
    const [final] = await waitFor(a.client.socket, 'playerObject', (l) => l.some((p) => p.isWin), 30);
    assert.equal(status(final, a), 'Left');
    assert.equal(final.find((p) => p.userId === a.user.userId).totalLifes, 0);
    const winner = final.find((p) => p.isWin);
    assert.equal(winner.playerType, 'Bot');
    for (const p of final.filter((q) => q.status === 'Active')) assert.ok(Number(winner.Score) >= Number(p.Score));
    assert.equal(final.filter((p) => p.isturn).length, 0);
    await sleep(50);
    assert.equal(b.client.received.length, heardByB, 'nothing more reaches the player who left');
    assert.equal((await slow.api('/__control/tables', undefined, { method: 'GET' })).tables.length, 0);
    for (const who of [a, b]) {
      assert.equal((await slow.api(`/__control/users/${who.user.userId}`, undefined, { method: 'GET' })).user.totalLoss, 1);
      who.client.socket.close();
    }
  });

  await t.test('a player out of lives who leaves hears nothing more of the table', async () => {
    const slow = await startServer({ turnSeconds: 0.15, lives: 1, botWaitSeconds: 1 });
    t.after(() => slow.server.stop());
    const a = await joined(slow, '9100000014');
    const b = await joined(slow, '9100000015');
    autoPlayer(b.client, b.user.userId); // B stays in play
    await seatTwo(a, b);
    const out = (l) => l.find((p) => p.userId === a.user.userId).status === 'Left';
    await waitFor(a.client.socket, 'playerObject', out);
    a.client.socket.emit('leftFromTable', '');
    await sleep(100);
    const heardByA = a.client.received.length;
    await waitFor(b.client.socket, 'playerObject', () => true);
    await sleep(100);
    assert.equal(a.client.received.length, heardByA);
    for (const who of [a, b]) who.client.socket.close();
  });

  await t.test('a dropped player resumes the table; unknown tables are refused', async () => {
    const slowBots = await startServer({ botRollSeconds: 0.5, botMoveSeconds: 0.5, turnSeconds: 30 });
    t.after(() => slowBots.server.stop());
    const { user, client } = await joined(slowBots, '9100000003');
    client.socket.emit('joinRoom', joinRequest(user.userId, 'c4-10', '4'));
    const [list] = await waitFor(client.socket, 'playerObject', (l) => l[0]?.isStart);
    assert.equal(list.length, 4);
    const tableId = list[0].tableId;
    const closed = waitFor(client.socket, 'disconnect');
    await slowBots.api('/__control/drop', { userId: user.userId });
    await closed;
    const again = connect(slowBots, user.userId);
    await again.ready;
    const answer = waitFor(again.socket, 'userReconnectMsg');
    const snapshot = waitFor(again.socket, 'playerObject');
    again.socket.emit('userReconnect', { userId: user.userId, tableId, playerType: 'Real' });
    assert.equal((await answer)[0], 'Reconnect Success');
    assert.equal((await snapshot)[0][0].tableId, tableId);
    const refused = waitFor(again.socket, 'userReconnectMsg');
    again.socket.emit('userReconnect', { userId: user.userId, tableId: '', playerType: 'Real' });
    assert.equal((await refused)[0], 'Table not found');
    again.socket.emit('leftFromTable', '');
    await sleep(100);
    const status = (await slowBots.api('/__control/tables', undefined, { method: 'GET' })).tables;
    assert.equal(status.length, 0, 'with only bots left the table ends');
    again.socket.close();
  });

  await t.test('private room: create, look up, join, chat, and the open-rooms list', async () => {
    const a = await joined(ctx, '9100000004');
    const b = await joined(ctx, '9100000005');
    a.client.socket.emit('createPrivateRoom', { players: '2', gameMode: 'Classic', betValue: '10.00', roomId: 'pc2-10', isFree: 'No', playerType: 'Real' });
    const [room] = await waitFor(a.client.socket, 'getPrivateRoomDetails');
    assert.equal(room.success, '1');
    assert.match(room.tableId, /^\d+$/);
    const join = (who) => ({ ...joinRequest(who.user.userId, room.roomId), tableId: room.tableId });
    a.client.socket.emit('joinPrivateRoom', join(a));
    await waitFor(a.client.socket, 'playerObject');
    const pending = waitFor(b.client.socket, 'getPendingMatches');
    b.client.socket.emit('getPendingMatches', { userId: b.user.userId });
    const rooms = await pending;
    const open = rooms.find((r) => String(r.tableId) === room.tableId);
    assert.equal(open.players1[0].userId, Number(a.user.userId));
    const details = waitFor(b.client.socket, 'getPrivateRoomDetails');
    b.client.socket.emit('getPrivateRoomDetails', { tableId: room.tableId });
    assert.equal((await details)[0].betValue, '10');
    const started = waitFor(a.client.socket, 'playerObject', (l) => l[0]?.isStart);
    b.client.socket.emit('joinPrivateRoom', join(b));
    const [list] = await started;
    assert.deepEqual(list.map((p) => p.userId), [a.user.userId, b.user.userId]);
    const chat = waitFor(b.client.socket, 'sendMessage');
    const echo = waitFor(a.client.socket, 'sendMessage');
    a.client.socket.emit('sendMessage', { from: a.user.userId, to: b.user.userId, title: 'm', desc: 'hi', tableId: room.tableId, userId: a.user.userId, playerType: 'Real' });
    assert.equal((await chat)[0].desc, 'hi');
    assert.equal((await echo)[0].from, a.user.userId);
    const missing = waitFor(b.client.socket, 'getPrivateRoomDetails');
    b.client.socket.emit('getPrivateRoomDetails', { tableId: '1' });
    assert.equal((await missing)[0].success, '0');
    a.client.socket.emit('leftFromTable', '');
    const [end] = await waitFor(b.client.socket, 'playerObject', (l) => l.some((p) => p.isWin));
    assert.ok(end.find((p) => p.userId === b.user.userId).isWin, 'the one who stays wins');
    a.client.socket.close();
    b.client.socket.close();
  });

  await t.test('a table request must come from the identity of its socket', async () => {
    const a = await joined(ctx, '9100000006');
    const b = await joined(ctx, '9100000007');
    b.client.socket.emit('joinRoom', joinRequest(a.user.userId, 'c2-10')); // speaks for someone else
    await sleep(100);
    assert.equal((await userOf(a.user.userId)).mainWallet, '500');
    const refusal = waitFor(a.client.socket, 'sessionMessage');
    a.client.socket.emit('joinRoom', joinRequest(a.user.userId, 'no-such-room'));
    assert.equal((await refusal)[0], 'Room not found');
    const poor = await joined(ctx, '9100000008', { mainWallet: '5' });
    const broke = waitFor(poor.client.socket, 'startRoundWaiting');
    poor.client.socket.emit('joinRoom', joinRequest(poor.user.userId, 'c2-10'));
    assert.equal((await broke)[0], -1);
    for (const bad of [null, 'text', 42, [1], { userId: 7 }]) poor.client.socket.emit('diceRoll', bad);
    const counts = waitFor(poor.client.socket, 'onlinePlayerCount');
    poor.client.socket.emit('onlinePlayerCount', '');
    assert.deepEqual(Object.keys((await counts)[0]), ['online', 'private']);
    for (const c of [a, b, poor]) c.client.socket.close();
  });

  await t.test('hooks: refused connections, pushed events', async () => {
    await ctx.api('/__control/refuse', { seconds: 0.5 });
    const refused = connect(ctx);
    await assert.rejects(refused.ready);
    refused.socket.close();
    await sleep(600);
    const { user, client } = await joined(ctx, '9100000009');
    await sleep(50);
    const pushed = waitFor(client.socket, 'receiveJoinRequest');
    await ctx.api('/__control/push', { userId: user.userId, event: 'receiveJoinRequest', args: [{ tableIdTOJoin: 1, senderUserName: 'X', senderSocketId: 's' }] });
    assert.equal((await pushed)[0].senderUserName, 'X');
    client.socket.close();
  });

  await t.test('tournament round: registered players join in the window, others are refused', async () => {
    const { user, client } = await joined(ctx, '9100000010', { mainWallet: '50' });
    const other = await joined(ctx, '9100000011');
    await ctx.request('tournament', '/tournamentRegistration', { userId: user.userId, tournamentId: '1' });
    await ctx.api('/__control/tournament', { tournamentId: '1', startInSeconds: 0 });
    const request = (who) => ({ ...joinRequest(who, '1'), currentRound: '1' });
    const ok = waitFor(client.socket, 'sessionMessage');
    const started = waitFor(client.socket, 'playerObject', (l) => l[0]?.isStart);
    client.socket.emit('joinTournament', request(user.userId));
    assert.equal((await ok)[0], 'Session Success');
    assert.equal((await started)[0].length, 2);
    const no = waitFor(other.client.socket, 'sessionMessage');
    other.client.socket.emit('joinTournament', request(other.user.userId));
    assert.match((await no)[0], /not registered/);
    client.socket.close();
    other.client.socket.close();
  });
});
