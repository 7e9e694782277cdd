'use strict';
// Join requests between players of an open private room, and the hook that opens one without a socket.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, makeUser, connect, waitFor, sleep } = require('./helpers');

async function joined(ctx, mobile) {
  const user = await makeUser(ctx, mobile);
  const client = connect(ctx, user.userId);
  await client.ready;
  return { user, client };
}

const events = (client, name) => client.received.filter((e) => e.event === name);

test('join requests and approvals', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const creator = await joined(ctx, '9300000001');
  const asker = await joined(ctx, '9300000002');
  const stranger = await joined(ctx, '9300000003');
  t.after(() => [creator, asker, stranger].forEach((p) => p.client.socket.close()));
  const room = await ctx.api('/__control/private-room', { roomId: 'pc4-10', players: 4, userId: creator.user.userId });
  assert.equal(room.status, true);
  assert.deepEqual(room.seated.map((p) => p.userId), [creator.user.userId]);
  const request = (from, overrides = {}) => ({
    tableIdTOJoin: Number(room.tableId), senderUserId: Number(from.user.userId), senderUserName: 'forged',
    senderSocketId: from.client.socket.id, receiverSocketId: creator.client.socket.id, ...overrides,
  });

  await t.test('the hook opens a listed room whose creator has no socket at the table', async () => {
    const [...rooms] = await (async () => {
      const pending = waitFor(asker.client.socket, 'getPendingMatches');
      asker.client.socket.emit('getPendingMatches', { userId: asker.user.userId });
      return pending;
    })();
    const open = rooms.find((r) => String(r.tableId) === room.tableId);
    assert.deepEqual([open.matchPlayers, open.matchValue, open.adminCommision], [4, 10, 10]);
    assert.equal(open.players1[0].socketId, creator.client.socket.id, 'the seated player is reachable by its connection');
    const bad = await ctx.api('/__control/private-room', { roomId: 'c2-10', players: 2 });
    assert.equal(bad.httpStatus, 404, 'a public room is no private room');
  });

  await t.test('a request reaches the seated receiver only, with the sender named by the server', async () => {
    const got = waitFor(creator.client.socket, 'receiveJoinRequest');
    asker.client.socket.emit('sendJoinRequest', request(asker));
    const [msg] = await got;
    assert.deepEqual(msg, { tableIdTOJoin: Number(room.tableId), senderUserName: asker.user.name, senderSocketId: asker.client.socket.id });
  });

  await t.test('forged or misdirected requests are not relayed', async () => {
    const before = events(creator.client, 'receiveJoinRequest').length;
    asker.client.socket.emit('sendJoinRequest', request(asker, { senderUserId: Number(stranger.user.userId) }));
    asker.client.socket.emit('sendJoinRequest', request(asker, { senderSocketId: stranger.client.socket.id }));
    asker.client.socket.emit('sendJoinRequest', request(asker, { receiverSocketId: stranger.client.socket.id }));
    asker.client.socket.emit('sendJoinRequest', request(asker, { tableIdTOJoin: 1 }));
    creator.client.socket.emit('sendJoinRequest', request(creator));
    await sleep(200);
    assert.equal(events(creator.client, 'receiveJoinRequest').length, before);
    assert.equal(events(stranger.client, 'receiveJoinRequest').length, 0);
  });

  await t.test('an approval reaches the requester once, and only for a pending request', async () => {
    const approval = { tableIdTOJoin: room.tableId, senderSocketId: asker.client.socket.id };
    stranger.client.socket.emit('approveJoinRequest', approval); // not seated there
    creator.client.socket.emit('approveJoinRequest', { ...approval, senderSocketId: stranger.client.socket.id });
    await sleep(200);
    assert.equal(events(asker.client, 'approveJoinRequest').length, 0);
    assert.equal(events(stranger.client, 'approveJoinRequest').length, 0);
    const got = waitFor(asker.client.socket, 'approveJoinRequest');
    creator.client.socket.emit('approveJoinRequest', approval);
    assert.deepEqual((await got)[0], { tableId: room.tableId });
    creator.client.socket.emit('approveJoinRequest', approval);
    await sleep(200);
    assert.equal(events(asker.client, 'approveJoinRequest').length, 1, 'an approval answers one request');
  });

  await t.test('a generated creator stands in without an account', async () => {
    const other = await ctx.api('/__control/private-room', { roomId: 'pq2-50', players: 2, name: 'Asha' });
    assert.deepEqual(other.seated.map((p) => p.userName), ['Asha']);
  });
});
