'use strict';
// One table of the match server, from the waiting room to its winner. It owns the board, the turn
// order and every timer of the table; it talks to players only through hooks.send(userId, event,
// ...args) and reports its end through hooks.onEnd(match). Bots are players whose rolls and moves
// the table makes itself after short pauses.
const { Board } = require('./Board');
const { Timers } = require('./Timers');
const { chooseToken } = require('./Bot');

class Match {
  constructor({ id, kind, room, config, hooks, log }) {
    this.id = id;
    this.kind = kind; // "public" | "private" | "tournament"
    this.room = room; // { roomId, players, entry, winning, commission, quick, timer, roomTime, gameType, ... }
    this.config_ = config;
    this.hooks_ = hooks;
    this.log_ = log;
    this.timers_ = new Timers();
    this.turnTimers_ = new Timers();
    this.players = []; // { userId, name, image, isBot, status: "Active" | "Left", lives }
    this.state = 'waiting'; // "waiting" | "running" | "ended"
    this.board = null;
    this.turn = -1;
    this.phase = 'idle'; // "roll" | "move" | "animating"
    this.face = 0;
    this.turnSerial_ = 0;
    this.winner = -1;
    this.createdAt = Date.now();
    this.events = 0; // table events, whoever receives them
    this.eventsSent = 0; // deliveries to players
  }

  freeSeats() {
    return this.room.players - this.players.length;
  }

  indexOf(userId) {
    return this.players.findIndex((p) => p.userId === userId);
  }

  humans() {
    return this.players.filter((p) => !p.isBot);
  }

  isActiveHuman(userId) {
    const p = this.players[this.indexOf(userId)];
    return Boolean(p && !p.isBot && p.status === 'Active');
  }

  addPlayer({ userId, name, image = '', isBot = false }) {
    if (this.state !== 'waiting' || this.freeSeats() <= 0 || this.indexOf(userId) >= 0) return false;
    this.players.push({ userId, name, image, isBot, status: 'Active', lives: this.config_.lives });
    this.sendState_();
    return true;
  }

  removeWaiting(userId) {
    const k = this.indexOf(userId);
    if (this.state !== 'waiting' || k < 0) return false;
    this.players.splice(k, 1);
    this.sendState_();
    return true;
  }

  // Counts the wait down in "startRoundWaiting"; onExpire(match) decides what the end of it means.
  openWaiting(seconds, onExpire) {
    const deadline = Date.now() + seconds * 1000;
    const clock = () => {
      const left = Math.ceil((deadline - Date.now()) / 1000);
      if (left > 0) this.broadcast_('startRoundWaiting', left);
    };
    this.waitClock_ = this.timers_.every(1, clock);
    this.waitEnd_ = this.timers_.after(seconds, () => onExpire(this));
    this.clockOnJoin_ = clock;
  }

  // Tells a newly seated player where the countdown stands.
  sendWaitingClock() {
    if (this.state === 'waiting' && this.clockOnJoin_) this.clockOnJoin_();
  }

  // The wait ended without a game: the clients show "Opponent waiting time out." and leave.
  timeOut() {
    this.broadcast_('startRoundWaiting', 0);
    this.finish_(-1);
  }

  start() {
    if (this.state !== 'waiting') return;
    this.timers_.cancel(this.waitClock_);
    this.timers_.cancel(this.waitEnd_);
    this.state = 'running';
    this.startedAt = Date.now();
    this.board = new Board(this.players.length, { quick: this.room.quick, timer: this.room.timer });
    if (this.players.some((p) => p.isBot)) this.broadcast_('isBotWinner', this.config_.botWinner ? 'Yes' : 'No');
    if (this.room.timer) {
      const deadline = Date.now() + this.room.roomTime * 1000;
      this.timers_.every(1, () => this.broadcast_('roomRoundWaiting', Math.max(0, Math.ceil((deadline - Date.now()) / 1000))));
      this.timers_.after(this.room.roomTime, () => this.endByScore_());
    }
    this.log_.info('match', `table ${this.id} starts with ${this.players.map((p) => p.userId).join(',')}`);
    this.startTurn_(0);
  }

  playerList() {
    const started = this.state !== 'waiting';
    return this.players.map((p, k) => ({
      userId: p.userId,
      userName: p.name,
      image: p.image,
      totalLifes: p.lives,
      Score: String(this.board ? this.board.score(k) : 0),
      isOneKill: this.board?.players[k].hasKilled ? 1 : 0,
      isStart: started,
      tableId: this.id,
      status: p.status,
      fourToken: (this.board ? this.board.players[k].tokens : [0, 1, 2, 3].map(() => ({ pos: 0 }))).map((tok, t) => ({
        tokenIndex: t,
        position: tok.pos,
      })),
      isturn: this.state === 'running' && k === this.turn,
      isWin: k === this.winner,
      randomBooster: 0,
      choiseBooster: 0,
      playerType: p.isBot ? 'Bot' : 'Real',
    }));
  }

  // Answers a player who came back: the table as it stands and, during a turn, its clock.
  resync(userId) {
    this.send_(userId, 'playerObject', this.playerList());
    if (this.state === 'running' && this.turnDeadline_) {
      this.send_(userId, 'rollDiceTimer', Math.max(0, Math.round((this.turnDeadline_ - Date.now()) / 1000)));
    }
  }

  onDice(userId, face) {
    const k = this.indexOf(userId);
    if (this.state !== 'running' || k !== this.turn || this.phase !== 'roll' || this.players[k].isBot) return false;
    if (!Number.isInteger(face) || face < 1 || face > 6) return false;
    this.roll_(k, face);
    return true;
  }

  onMove(userId, tokenIndex) {
    const k = this.indexOf(userId);
    if (this.state !== 'running' || k !== this.turn || this.phase !== 'move' || this.players[k].isBot) return false;
    if (!Number.isInteger(tokenIndex) || !this.board.canMove(k, tokenIndex, this.face)) return false;
    this.move_(k, tokenIndex);
    return true;
  }

  relayMessage(from, message) {
    this.broadcast_('sendMessage', { ...message, from, userId: from, tableId: this.id });
  }

  leave(userId) {
    const k = this.indexOf(userId);
    if (k < 0 || this.players[k].gone) return false;
    if (this.state === 'waiting') return this.removeWaiting(userId);
    // Left on purpose: nothing more is sent to this player, also one already out of lives who was
    // following the table to its result.
    this.players[k].gone = true;
    if (this.state === 'running' && this.players[k].status === 'Active') this.knockOut_(k);
    return true;
  }

  stop() {
    this.timers_.clear();
    this.turnTimers_.clear();
    this.state = 'ended';
  }

  send_(userId, event, ...args) {
    this.eventsSent++;
    this.hooks_.send(userId, event, ...args);
  }

  broadcast_(event, ...args) {
    this.events++;
    // Players knocked out by time-outs still follow the table to its result.
    for (const p of this.players) if (!p.isBot && !p.gone) this.send_(p.userId, event, ...args);
  }

  sendState_() {
    this.broadcast_('playerObject', this.playerList());
  }

  startTurn_(k) {
    this.turnTimers_.clear();
    const serial = ++this.turnSerial_;
    this.turn = k;
    this.phase = 'roll';
    this.face = 0;
    const seconds = this.config_.turnSeconds;
    this.turnDeadline_ = Date.now() + seconds * 1000;
    this.sendState_();
    this.broadcast_('rollDiceTimer', seconds);
    this.turnTimers_.every(1, () => this.broadcast_('rollDiceTimer', Math.max(0, Math.round((this.turnDeadline_ - Date.now()) / 1000))));
    this.turnTimers_.after(seconds, () => this.onTimeout_(serial));
    if (this.players[k].isBot) {
      this.turnTimers_.after(this.config_.botRollSeconds, () => {
        if (serial === this.turnSerial_ && this.phase === 'roll') this.roll_(k, this.hooks_.botDice(this));
      });
    }
  }

  roll_(k, face) {
    const serial = this.turnSerial_;
    this.face = face;
    this.broadcast_('diceResult', { userId: this.players[k].userId, diceNumber: face });
    const movable = this.board.movable(k, face);
    if (movable.length === 0) {
      this.phase = 'animating';
      this.turnTimers_.after(this.config_.stepSeconds + this.config_.turnGapSeconds, () => this.advance_(false, serial));
      return;
    }
    this.phase = 'move';
    if (this.players[k].isBot) {
      this.turnTimers_.after(this.config_.botMoveSeconds, () => {
        if (serial === this.turnSerial_ && this.phase === 'move') this.move_(k, chooseToken(this.board, k, face));
      });
    }
  }

  move_(k, tokenIndex) {
    const serial = this.turnSerial_;
    const face = this.face;
    const result = this.board.move(k, tokenIndex, face);
    this.phase = 'animating';
    this.turnDeadline_ = 0;
    this.broadcast_('moveTokenResult', { userId: this.players[k].userId, tokenIndex, diceNum: face });
    this.turnTimers_.clear();
    const delay = result.steps * this.config_.stepSeconds + this.config_.turnGapSeconds;
    this.turnTimers_.after(delay, () => {
      if (serial !== this.turnSerial_ || this.state !== 'running') return;
      if (result.finished) this.finish_(k);
      else this.advance_(result.again, serial);
    });
  }

  advance_(again, serial) {
    if (this.state !== 'running' || serial !== this.turnSerial_) return;
    const next = again && this.players[this.turn].status === 'Active' ? this.turn : this.nextPlayer_(this.turn);
    this.startTurn_(next);
  }

  // Turns pass the way the tokens run: from list entry k to k - 1.
  nextPlayer_(k) {
    const n = this.players.length;
    for (let d = 1; d <= n; d++) {
      const j = (k - d + n * d) % n;
      if (this.players[j].status === 'Active') return j;
    }
    return k;
  }

  onTimeout_(serial) {
    if (serial !== this.turnSerial_ || this.state !== 'running') return;
    const k = this.turn;
    const player = this.players[k];
    player.lives -= 1;
    this.log_.info('match', `table ${this.id}: ${player.userId} ran out of time, ${player.lives} lives left`);
    if (player.lives <= 0) this.knockOut_(k);
    else this.advance_(false, serial);
  }

  knockOut_(k) {
    const player = this.players[k];
    player.status = 'Left';
    this.board.remove(k);
    const active = this.players.map((p, j) => j).filter((j) => this.players[j].status === 'Active');
    if (active.length === 1) return this.finish_(active[0]);
    // With no human left in play every human's result is settled, so the bots do not play on: the
    // best-placed one wins at once, and players out of lives see the result without waiting.
    if (!active.some((j) => !this.players[j].isBot)) return this.endByScore_();
    if (k === this.turn) this.advance_(false, this.turnSerial_);
    else this.sendState_();
  }

  endByScore_() {
    if (this.state !== 'running') return;
    let best = -1;
    this.players.forEach((p, k) => {
      if (p.status === 'Active' && (best < 0 || this.board.score(k) > this.board.score(best))) best = k;
    });
    this.finish_(best);
  }

  // Ends the table; winner -1 means nobody won (the wait ran out).
  finish_(winner) {
    if (this.state === 'ended') return;
    const wasRunning = this.state === 'running';
    this.timers_.clear();
    this.turnTimers_.clear();
    this.winner = winner;
    this.state = 'ended';
    this.turn = -1;
    if (wasRunning) this.sendState_();
    this.log_.info('match', `table ${this.id} ends, winner ${winner >= 0 ? this.players[winner].userId : 'none'}`);
    this.hooks_.onEnd(this, wasRunning);
  }
}

module.exports = { Match };
