'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { Board, offsetsFor, globalPos, isSafe } = require('../src/match/Board');

function place(board, p, positions) {
  positions.forEach((pos, t) => (board.players[p].tokens[t].pos = pos));
}

test('seat offsets and global squares match the client board', () => {
  assert.deepEqual(offsetsFor(2), [0, 26]);
  assert.deepEqual(offsetsFor(4), [0, 39, 26, 13]);
  assert.deepEqual(offsetsFor(3), [0, 39, 26]);
  // relative 40 with offset 13 is global 1; home column and yard are off the ring
  assert.equal(globalPos(40, 13), 1);
  assert.equal(globalPos(52, 13), -1);
  assert.equal(globalPos(0, 0), -1);
  for (const pos of [1, 9, 14, 22, 27, 35, 40, 48, 52, 57]) assert.ok(isSafe(pos), `safe ${pos}`);
  for (const pos of [2, 8, 13, 51]) assert.ok(!isSafe(pos), `not safe ${pos}`);
});

test('movable tokens: the yard needs a six, home may not be overshot', () => {
  const b = new Board(2);
  assert.deepEqual(b.movable(0, 5), []);
  assert.deepEqual(b.movable(0, 6), [0, 1, 2, 3]);
  place(b, 0, [52, 51, 57, 0]);
  assert.deepEqual(b.movable(0, 5), [0, 1]); // 52+5 = 57, 51+5 = 56
  assert.deepEqual(b.movable(0, 6), [1, 3]); // 52+6 overshoots
  assert.equal(b.canMove(0, 0, 7), false);
  assert.equal(b.canMove(0, 9, 1), false);
});

test('leaving the yard is one step to the safe first square and gives another turn', () => {
  const b = new Board(4);
  const r = b.move(0, 0, 6);
  assert.equal(r.to, 1);
  assert.equal(r.steps, 1);
  assert.deepEqual(r.kills, []);
  assert.equal(r.again, true);
});

test('kills by the number of foreign tokens on the square', () => {
  // player 0 moves 10 -> 15 (global 15). Player 3 (offset 13) stands there at relative 2,
  // player 1 (offset 39) at relative 28, player 2 (offset 26) at relative 41.
  const cases = [
    { name: 'one foreign token dies', others: [[3, [2]]], killed: [[3, 0]] },
    { name: 'two tokens protect each other', others: [[3, [2, 2]]], killed: [] },
    { name: 'a pair of two seats is safe too', others: [[3, [2]], [1, [28]]], killed: [] },
    { name: 'three: the first after the mover dies', others: [[1, [28]], [3, [2, 2]]], killed: [[1, 0]] },
    { name: 'four or more all die', others: [[1, [28, 28]], [2, [41, 41]]], killed: [[1, 0], [1, 1], [2, 0], [2, 1]] },
  ];
  for (const c of cases) {
    const b = new Board(4);
    place(b, 0, [10]);
    for (const [p, positions] of c.others) place(b, p, positions);
    const r = b.move(0, 0, 5);
    assert.equal(r.to, 15, c.name);
    assert.deepEqual(r.kills.map((k) => [k.player, k.token]), c.killed, c.name);
    for (const [p, t] of c.killed) assert.equal(b.players[p].tokens[t].pos, 0, c.name);
    assert.equal(r.again, c.killed.length > 0, c.name);
  }
});

test('a safe square never kills and two players meet on the same global square', () => {
  const b = new Board(2); // offsets 0 and 26
  place(b, 0, [20]);
  place(b, 1, [48]); // global 22, safe
  assert.deepEqual(b.move(0, 0, 2).kills, []);
  const c = new Board(2);
  place(c, 0, [20]);
  place(c, 1, [47]); // global 21
  assert.deepEqual(c.move(0, 0, 1).kills.map((k) => k.player), [1]);
});

test('home ends the game for a player with all four tokens home', () => {
  const b = new Board(2);
  place(b, 0, [57, 57, 57, 51]);
  const r = b.move(0, 3, 6);
  assert.equal(r.to, 57);
  assert.equal(r.home, true);
  assert.equal(r.finished, true);
  assert.equal(r.again, false); // a finished player does not play again
});

test('quick variant: before the first kill a token runs on past home', () => {
  const b = new Board(2, { quick: true });
  place(b, 0, [52]);
  assert.equal(b.canMove(0, 0, 6), true);
  assert.equal(b.move(0, 0, 6).to, 1); // 53..57, then the first ring square
  const after = new Board(2, { quick: true });
  after.players[0].hasKilled = true;
  place(after, 0, [52]);
  assert.equal(after.canMove(0, 0, 6), false); // the gate is open: classic rules
});

test('timed tables let a killed token re-enter with any face, one square', () => {
  const b = new Board(2, { timer: true });
  place(b, 0, [20]);
  place(b, 1, [47]); // global 21
  b.move(0, 0, 1); // 20 -> 21 kills player 1's token
  assert.equal(b.players[1].tokens[0].pos, 0);
  assert.equal(b.canMove(1, 0, 3), true);
  assert.equal(b.move(1, 0, 3).to, 1);
  assert.equal(new Board(2).canMove(1, 0, 3), false); // not on an ordinary table
});

test('a player who is out loses the tokens and cannot move', () => {
  const b = new Board(4);
  place(b, 2, [30, 40]);
  b.remove(2);
  assert.equal(b.score(2), 0);
  assert.deepEqual(b.movable(2, 6), []);
});
