'use strict';
// Tournaments: registration, rounds and winners, and the tournament host's endpoints. A round
// opens at its start time for joinWindow seconds; its tables' winners play the next round, which
// starts roundGap seconds after the last table of the round ended. The last one left wins the prize.
const { localDate, clockText } = require('./dates');
const { tournament: newTournament } = require('./seed');
const { BadRequest } = require('../http/body');
const { Reply } = require('../http/Host');

const REGISTRATION_CLOSES_BEFORE_S = 600;

function startTimeText(ms) {
  const d = new Date(ms);
  return `${d.getHours()}:${String(d.getMinutes()).padStart(2, '0')}:${String(d.getSeconds()).padStart(2, '0')}`;
}

class Tournaments {
  constructor({ store, config, log }) {
    this.store_ = store;
    this.config_ = config;
    this.log_ = log;
    this.openTables_ = new Map(); // "tournamentId:round" -> count of tables not yet ended
    this.clock_ = { offsetMs: 0, frozenAt: null, text: null }; // test override of the host's clock
  }

  // The tournament host's time, ms since the epoch: the real clock unless a test moved or froze it.
  now() {
    return this.clock_.frozenAt ?? Date.now() + this.clock_.offsetMs;
  }

  // Test hook: the host's clock `offsetSeconds` from the real one, frozen when `freeze`; `text`
  // replaces the "/getCurrentTime" reply as it stands. Each call replaces the last override.
  setClock({ freeze = false, offsetSeconds = 0, text = null } = {}) {
    this.clock_ = { offsetMs: offsetSeconds * 1000, frozenAt: null, text };
    if (freeze) this.clock_.frozenAt = this.now();
    return { now: clockText(this.now()), frozen: freeze, text };
  }

  list_() {
    return this.store_.state.tournaments;
  }

  get(id) {
    return this.list_().find((t) => t.tournamentId === String(id)) ?? null;
  }

  row_(t) {
    return {
      tournamentId: t.tournamentId, tournamentTitle: t.tournamentTitle, tournamentDescription: t.tournamentDescription,
      startDate: localDate(t.startsAt), startTime: startTimeText(t.startsAt), entryFee: t.entryFee, winningPrice: t.winningPrice,
      playerLimitInRoom: t.playerLimitInRoom, registerPlayerCount: t.registrations.length, playerLimitInTournament: t.playerLimitInTournament,
      commision: t.commision, tokenMoveTime: t.tokenMoveTime, rollDiceTime: t.rollDiceTime, gameMode: t.gameMode,
      roundTimer: t.ended ? 'End' : 'Running', currentRound: t.currentRound,
    };
  }

  register(host) {
    const t = { token: true };
    host.post('/getTournaments', () => ({ success: '1', message: 'Tournaments', getData: this.list_().map((x) => this.row_(x)) }), t);
    host.post('/getTournamentListByUserId', ({ fields }) => {
      const userId = fields.text('userId', { required: true });
      const result = [];
      for (const x of this.list_()) {
        const reg = x.registrations.find((r) => r.userId === userId);
        if (reg) result.push({ tournamentId: x.tournamentId, round: reg.round, roundStatus: reg.roundStatus });
      }
      return { success: '1', message: 'Registrations', result };
    }, t);
    host.post('/getCurrentTime', () => Reply.text(this.clock_.text ?? clockText(this.now())), t);
    host.post('/tournamentRegistration', (c) => this.registration_(c, true), t);
    host.post('/tournamentUnRegistration', (c) => this.registration_(c, false), t);
    host.post('/getWinLossTourHistory', ({ fields }) => {
      const x = this.get(fields.text('tournamentId', { required: true }));
      // A tournament nobody won has participants but no winner to name.
      if (!x || x.winners.length === 0 || x.champion === '') return { success: '0', message: 'Winners details are not available' };
      return { success: '1', message: 'Winners', response: x.winners };
    }, t);
    host.post('/getTournamentUsers', ({ fields }) => {
      const x = this.get(fields.text('tournamentId', { required: true }));
      if (!x) return { success: '0', message: 'Tournament not found' };
      const result = x.registrations.map((r) => ({ userId: r.userId, name: this.store_.user(r.userId)?.name ?? '', round: r.round, roundStatus: r.roundStatus }));
      return { success: '1', message: 'Participants', result };
    }, t);
  }

  registration_({ fields }, joining) {
    const user = this.store_.user(fields.text('userId', { required: true }));
    const x = this.get(fields.text('tournamentId', { required: true }));
    const refuse = (message) => ({ success: '0', message, coins: user ? this.store_.money(this.store_.available(user)) : '0' });
    if (!user) return refuse('Invalid User');
    if (!x || x.ended) return refuse('Tournament not found');
    if (x.currentRound !== 1 || this.now() > x.startsAt - REGISTRATION_CLOSES_BEFORE_S * 1000) return refuse('Registrations are closed');
    const index = x.registrations.findIndex((r) => r.userId === user.userId);
    const fee = Math.round(x.entryFee * 100);
    if (joining) {
      if (index >= 0) return refuse('You are already registered');
      if (x.registrations.length >= x.playerLimitInTournament) return refuse('Tournament is full');
      if (!this.store_.debit(user, fee)) return refuse("You don't have sufficient balance to Register");
      x.registrations.push({ userId: user.userId, round: 1, roundStatus: 'Pending' });
      this.store_.addLedger(user.userId, 'withdrawal', { amount: fee, paymentMethod: 'tournament', status: 'Success' });
    } else {
      if (index < 0) return refuse('You are not registered');
      x.registrations.splice(index, 1);
      this.store_.credit(user, fee);
      this.store_.addLedger(user.userId, 'payment', { paymentType: 'tournament refund', status: 'Success', amount: fee });
    }
    this.store_.changed();
    return { success: '1', message: joining ? 'Registration Success' : 'Successfully Unregistered', coins: this.store_.money(this.store_.available(user)) };
  }

  // Whether a player may join round `round` of tournament `id` now; answers { ok, message, tournament }.
  checkJoin(userId, id, round) {
    const x = this.get(id);
    if (!x || x.ended) return { ok: false, message: 'Tournament not found' };
    const reg = x.registrations.find((r) => r.userId === userId);
    if (!reg || reg.round !== x.currentRound || reg.roundStatus !== 'Pending') return { ok: false, message: 'You are not registered for this round' };
    if (Number.isFinite(round) && round !== x.currentRound) return { ok: false, message: 'This round is not running' };
    const now = this.now();
    if (now < x.startsAt || now > x.startsAt + this.config_.tournamentJoinSeconds * 1000) return { ok: false, message: 'This round is not open' };
    return { ok: true, tournament: x };
  }

  tableOpened(x) {
    const key = `${x.tournamentId}:${x.currentRound}`;
    this.openTables_.set(key, (this.openTables_.get(key) ?? 0) + 1);
  }

  // A round table ended: its `winners` go on (every player at a walk-over), the other humans are out.
  tableEnded(x, round, humans, winners) {
    for (const userId of humans) {
      const reg = x.registrations.find((r) => r.userId === userId);
      if (reg && reg.round === round) reg.roundStatus = winners.includes(userId) ? 'Win' : 'Lost';
    }
    const key = `${x.tournamentId}:${round}`;
    this.openTables_.set(key, (this.openTables_.get(key) ?? 1) - 1);
    this.store_.changed();
  }

  // Called every second: closes rounds whose join window is over and whose tables have ended.
  tick(now = this.now()) {
    for (const x of this.list_()) {
      if (x.ended || now <= x.startsAt + this.config_.tournamentJoinSeconds * 1000) continue;
      if ((this.openTables_.get(`${x.tournamentId}:${x.currentRound}`) ?? 0) > 0) continue;
      this.finishRound(x);
    }
  }

  finishRound(x) {
    const round = x.currentRound;
    const inRound = x.registrations.filter((r) => r.round === round);
    if (inRound.length === 0 && round === 1) {
      x.ended = true; // nobody registered
      this.store_.changed();
      return;
    }
    for (const r of inRound) if (r.roundStatus === 'Pending') r.roundStatus = 'Lost'; // did not play
    const name = (userId) => this.store_.user(userId)?.name ?? userId;
    if (round === 1) for (const r of inRound) x.winners.push({ round: 1, name: name(r.userId) });
    const winners = inRound.filter((r) => r.roundStatus === 'Win');
    for (const r of winners) x.winners.push({ round: round + 1, name: name(r.userId) });
    if (winners.length <= 1) {
      x.ended = true;
      const champion = winners[0] && this.store_.user(winners[0].userId);
      x.champion = champion ? name(champion.userId) : '';
      if (champion) {
        const prize = Math.round(x.winningPrice * 100);
        this.store_.credit(champion, prize, 'winWallet');
        this.store_.addLedger(champion.userId, 'game', {
          tableId: 0, betvalue: Math.round(x.entryFee * 100), isWin: 'Win', coins: prize - Math.round(x.entryFee * 100), subusers: [],
        });
        this.store_.state.games.push({ userId: champion.userId, tableId: '0', gameType: 'Tournament', bet: Math.round(x.entryFee * 100), amount: prize, isWin: 'Win', commission: x.commision, adminAmount: 0, at: Date.now() });
      }
      this.log_.info('tournament', `${x.tournamentId} ended, winner ${champion ? champion.userId : 'none'}`);
    } else {
      for (const r of winners) {
        r.round = round + 1;
        r.roundStatus = 'Pending';
      }
      x.currentRound = round + 1;
      x.startsAt = this.now() + this.config_.tournamentRoundGapSeconds * 1000;
      this.log_.info('tournament', `${x.tournamentId} round ${x.currentRound} starts at ${new Date(x.startsAt).toISOString()}`);
    }
    this.store_.changed();
  }

  // Test hook: move the current round's start.
  moveClock(id, startInSeconds) {
    const x = this.get(id);
    if (!x) throw new BadRequest('Tournament not found', 404);
    x.startsAt = this.now() + startInSeconds * 1000;
    this.store_.changed();
    return this.row_(x);
  }

  // Test hook: creates tournament `id` or replaces the given fields of it; `startInSeconds` moves the
  // current round's start from the host's now. Answers the list row.
  put(id, { startInSeconds, ...fields }) {
    let x = this.get(id);
    if (!x) {
      x = newTournament(String(id), `Cup ${id}`, this.now(), {});
      this.list_().push(x);
    }
    Object.assign(x, fields);
    if (fields.tournamentTitle && !fields.tournamentDescription) {
      x.tournamentDescription = `${fields.tournamentTitle}: win every round to take the prize.`;
    }
    if (startInSeconds !== undefined) x.startsAt = this.now() + startInSeconds * 1000;
    this.store_.changed();
    return this.row_(x);
  }
}

module.exports = { Tournaments };
