'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, makeUser, connect, waitFor } = require('./helpers');

const joinRequest = (userId, roomId) => ({ userId, roomId, players: '4', gameMode: 'Classic', value: '10.00', playerType: 'Real' });
const ids = (list) => list.map((p) => p.userId);

test('stand-ins at waiting tables', async (t) => {
  const ctx = await startServer({ botWaitSeconds: 60 });
  t.after(() => ctx.server.stop());
  const seat = (body) => ctx.api('/__control/seat', body);
  const userOf = async (id) => (await ctx.api(`/__control/users/${id}`, undefined, { method: 'GET' })).user;
  t.beforeEach(() => ctx.api('/__control/reset', {}));

  await t.test('the list a seated player sees grows and shrinks around it', async () => {
    const first = await seat({ roomId: 'c4-10', name: 'Asha' });
    assert.equal(first.players.length, 1);
    const user = await makeUser(ctx, '9100000101');
    const client = connect(ctx, user.userId);
    await client.ready;
    const listOf = (n) => waitFor(client.socket, 'playerObject', (list) => list.length === n);
    const two = listOf(2);
    client.socket.emit('joinRoom', joinRequest(user.userId, 'c4-10'));
    assert.deepEqual(ids((await two)[0]), [first.userId, user.userId]);

    const three = listOf(3);
    const second = await seat({ tableId: first.tableId, name: 'Bala' });
    assert.equal(second.tableId, first.tableId);
    const listed = (await three)[0];
    assert.deepEqual(ids(listed), [first.userId, user.userId, second.userId]);
    assert.equal(listed[2].userName, 'Bala');
    assert.equal(listed[2].playerType, 'Real');

    const shrunk = listOf(2);
    const left = await seat({ userId: first.userId, leave: true });
    assert.deepEqual(ids(left.players), [user.userId, second.userId]);
    assert.deepEqual(ids((await shrunk)[0]), [user.userId, second.userId]);
    client.socket.close();
  });

  await t.test('an account pays the entry and gets it back; a generated stand-in moves no money', async () => {
    const user = await makeUser(ctx, '9100000102', { mainWallet: '15' });
    const seated = await seat({ roomId: 'c4-10', userId: user.userId });
    assert.equal(seated.userId, user.userId);
    assert.equal((await userOf(user.userId)).mainWallet, '5');
    const again = await seat({ roomId: 'c4-10', userId: user.userId }); // sits down anew, pays once
    assert.equal((await userOf(user.userId)).mainWallet, '5');
    assert.equal((await seat({ tableId: again.tableId, userId: user.userId })).httpStatus, 409);
    assert.equal((await seat({ roomId: 'c4-20', userId: user.userId })).message, 'Insufficient balance');
    assert.equal((await userOf(user.userId)).mainWallet, '15'); // the refused move left the first table
    await seat({ roomId: 'c4-10', userId: user.userId });
    await seat({ userId: user.userId, leave: true });
    assert.equal((await userOf(user.userId)).mainWallet, '15');

    const generated = await seat({ roomId: 'c4-10' });
    assert.match(generated.players[0].userName, /^Stand-in /);
    assert.equal((await seat({ userId: generated.userId, leave: true })).players.length, 0);
  });

  await t.test('a full table starts; only waiting public and private tables take stand-ins', async () => {
    const a = await seat({ roomId: 'c2-10' });
    const b = await seat({ roomId: 'c2-10' });
    assert.equal(b.tableId, a.tableId);
    assert.equal((await ctx.api('/__control/tables', undefined, { method: 'GET' })).tables[0].state, 'running');
    assert.equal((await seat({ tableId: a.tableId })).httpStatus, 404);
    assert.equal((await seat({ userId: a.userId, leave: true })).httpStatus, 404);
    assert.notEqual((await seat({ roomId: 'c2-10' })).tableId, a.tableId);

    assert.equal((await seat({ roomId: 'nope' })).httpStatus, 404);
    assert.equal((await seat({})).httpStatus, 400);
    assert.equal((await seat({ leave: true })).httpStatus, 400);
    assert.equal((await seat({ roomId: 'c4-10', userId: '424242' })).httpStatus, 404);

    const owner = await makeUser(ctx, '9100000103');
    const client = connect(ctx, owner.userId);
    await client.ready;
    const details = waitFor(client.socket, 'getPrivateRoomDetails');
    client.socket.emit('createPrivateRoom', { players: '4', gameMode: 'Classic', betValue: '10.00', roomId: 'pc4-10' });
    const room = (await details)[0];
    assert.equal((await seat({ tableId: String(room.tableId), name: 'Chitra' })).players[0].userName, 'Chitra');
    client.socket.close();

    const player = await makeUser(ctx, '9100000104');
    await ctx.request('tournament', '/tournamentRegistration', { userId: player.userId, tournamentId: '2' });
    await ctx.api('/__control/tournament', { tournamentId: '2', startInSeconds: 0 });
    const gamer = connect(ctx, player.userId);
    await gamer.ready;
    const ok = waitFor(gamer.socket, 'sessionMessage');
    gamer.socket.emit('joinTournament', { ...joinRequest(player.userId, '2'), currentRound: '1' });
    assert.equal((await ok)[0], 'Session Success');
    const table = (await ctx.api('/__control/tables', undefined, { method: 'GET' })).tables.find((x) => x.kind === 'tournament');
    assert.equal((await seat({ tableId: table.tableId })).httpStatus, 409);
    gamer.socket.close();
  });
});
