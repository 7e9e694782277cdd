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

test('a tournament that ended with nobody winning has no winners to show', () => {
  const { tournaments, x } = roundOfFour();
  tournaments.tableEnded(x, 1, ['a', 'b'], []);
  tournaments.tableEnded(x, 1, ['c', 'd'], []);
  tournaments.tick();
  assert.equal(x.ended, true);
  assert.equal(x.champion, '');
  assert.equal(x.winners.length, 4, 'the participants are still listed');
});

const { startServer, makeUser } = require('./helpers');

test('the tournament hooks create a tournament and freeze or replace the host clock', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const tour = (path, body, opts) => ctx.request('tournament', path, body, opts);
  const user = await makeUser(ctx, '9876500901');

  const frozen = await ctx.api('/__control/tournament-clock', { freeze: true });
  const created = await ctx.api('/__control/tournaments', {
    tournamentId: '7', title: 'Test Cup', fee: 10.5, prize: 37, seats: 4, limit: 2, commission: 10, gameMode: 'Quick',
    startInSeconds: 601, registrations: [{ userId: '42' }],
  });
  assert.equal(created.tournament.entryFee, 10.5);
  assert.equal(created.tournament.registerPlayerCount, 1);
  const clock = await tour('/getCurrentTime', {}, { raw: true });
  assert.equal(clock.text, frozen.now, 'the clock stands still');
  const start = new Date(`${created.tournament.startDate}T${created.tournament.startTime.padStart(8, '0')}`);
  const [date, time] = frozen.now.split(', ');
  const [m, d, y] = date.split('/');
  const [hms, half] = time.split(' ');
  let [hh, mm, ss] = hms.split(':').map(Number);
  hh = (hh % 12) + (half === 'PM' ? 12 : 0);
  const now = new Date(Number(y), Number(m) - 1, Number(d), hh, mm, ss);
  assert.equal((start - now) / 1000, 601);

  const first = await tour('/tournamentRegistration', { userId: user.userId, tournamentId: '7' });
  assert.equal(first.success, '1', first.message);
  await ctx.api('/__control/tournaments', { tournamentId: '7', registrations: [{ userId: '42' }, { userId: '43' }] });
  const full = await tour('/tournamentRegistration', { userId: user.userId, tournamentId: '7' });
  assert.deepEqual([full.success, full.message], ['0', 'Tournament is full']);

  await ctx.api('/__control/tournament-clock', { text: 'soon' });
  assert.equal((await tour('/getCurrentTime', {}, { raw: true })).text, 'soon');
  await ctx.api('/__control/tournament-clock', { offsetSeconds: -3600 });
  assert.notEqual((await tour('/getCurrentTime', {}, { raw: true })).text, frozen.now);

  const bad = await ctx.api('/__control/tournaments', { tournamentId: '7', seats: 5 });
  assert.equal(bad.httpStatus, 400);
  const ended = await ctx.api('/__control/tournaments', { tournamentId: '8', ended: true, winners: [{ round: 1, name: 'Asha' }] });
  assert.equal(ended.tournament.roundTimer, 'End');
  assert.equal((await tour('/getWinLossTourHistory', { tournamentId: '8' })).success, '1');
});
