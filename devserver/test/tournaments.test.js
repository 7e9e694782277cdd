'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { Store } = require('../src/state/Store');
const { Tournaments } = require('../src/state/Tournaments');

const silent = { info() {}, error() {} };

function roundOfFour() {
  const store = new Store({ log: silent });
  const tournaments = new Tournaments({ store, config: { tournamentJoinSeconds: 0, tournamentRoundGapSeconds: 900 }, log: silent });
  const x = tournaments.get('1');
  x.startsAt = Date.now() - 1000; // the join window is over
  for (const userId of ['a', 'b', 'c', 'd']) x.registrations.push({ userId, round: 1, roundStatus: 'Pending' });
  tournaments.tableOpened(x);
  tournaments.tableOpened(x);
  return { tournaments, x };
}

test('a walk-over table ends once, whoever sat at it, and the round waits for its other table', () => {
  const { tournaments, x } = roundOfFour();
  tournaments.tableEnded(x, 1, ['a', 'b'], ['a', 'b']);
  tournaments.tick();
  assert.equal(x.currentRound, 1, 'the other table is still open');
  assert.deepEqual(x.registrations.map((r) => r.roundStatus), ['Win', 'Win', 'Pending', 'Pending']);

  tournaments.tableEnded(x, 1, ['c', 'd'], ['d']);
  tournaments.tick();
  assert.equal(x.currentRound, 2);
  assert.deepEqual(x.registrations.filter((r) => r.round === 2).map((r) => r.userId), ['a', 'b', 'd']);
  assert.equal(x.registrations.find((r) => r.userId === 'c').roundStatus, 'Lost');
});
