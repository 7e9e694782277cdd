'use strict';
// The Socket.IO match server on the tournament port: identities, matchmaking with bots, private
// rooms, tournament tables, reconnects, and the money of each table (entries and prizes).
const { Server } = require('socket.io');
const { Match } = require('./Match');
const { Recorder } = require('./Recorder');
const { toPaise } = require('../state/money');

const BOT_NAMES = ['Aarav', 'Vivaan', 'Aditya', 'Diya', 'Ananya', 'Ishaan', 'Kavya', 'Rohan', 'Saanvi', 'Arjun', 'Meera', 'Kabir'];
const MAX_CHAT = 200;

function payload(arg) {
  if (arg && typeof arg === 'object' && !Array.isArray(arg)) return arg;
  if (typeof arg === 'string' && arg.trim().startsWith('{')) {
    try {
      const value = JSON.parse(arg);
      if (value && typeof value === 'object' && !Array.isArray(value)) return value;
    } catch {
      return null;
    }
  }
  return null;
}

function text(value) {
  return typeof value === 'string' ? value : typeof value === 'number' && Number.isFinite(value) ? String(value) : '';
}

function whole(value) {
  const n = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;
  return Number.isInteger(n) ? n : NaN;
}

class MatchServer {
  constructor({ store, config, log, tournaments }) {
    this.store_ = store;
    this.config_ = config;
    this.log_ = log;
    this.tournaments_ = tournaments;
    this.tables = new Map(); // table id -> Match
    this.userTable_ = new Map(); // user id -> table id
    this.sockets_ = new Map(); // user id -> Set of sockets
    this.fixedDice_ = [];
    this.repeatDice_ = false;
    this.refuseUntil_ = 0;
    this.botCounter_ = 0;
    this.eventsIn = 0;
    this.recorder = new Recorder();
    this.joinRequests_ = new Map(); // `${tableId}:${requester socket id}` -> requester user id
  }

  attach(httpServer) {
    this.io = new Server(httpServer, {
      path: '/socket.io/',
      allowEIO3: this.config_.eio3,
      serveClient: false,
      allowRequest: (req, callback) => {
        const refused = Date.now() < this.refuseUntil_;
        if (refused) this.log_.info('ws', 'connection refused by test hook');
        callback(refused ? 'refused' : null, !refused);
      },
    });
    this.io.on('connection', (socket) => this.onConnection_(socket));
    this.tick_ = setInterval(() => this.tournaments_.tick(), 1000);
    this.tick_.unref();
  }

  close() {
    clearInterval(this.tick_);
    for (const match of this.tables.values()) match.stop();
    this.tables.clear();
    this.userTable_.clear();
    this.io?.close();
  }

  reset() {
    for (const match of this.tables.values()) match.stop();
    this.tables.clear();
    this.userTable_.clear();
    this.joinRequests_.clear();
    this.fixedDice_ = [];
    this.refuseUntil_ = 0;
    this.recorder.clear();
    for (const socket of this.io?.sockets.sockets.values() ?? []) socket.disconnect(true);
  }

  // --- test hooks -----------------------------------------------------------------------------

  refuseConnections(seconds) {
    this.refuseUntil_ = Date.now() + seconds * 1000;
  }

  // The connected sockets a test hook names: the one of `socketId` (also before any identity), or
  // every socket of `userId`. With both, the socket counts only while it speaks for that user.
  socketsOf_({ userId, socketId }) {
    if (!socketId) return [...(this.sockets_.get(userId) ?? [])];
    const socket = this.io?.sockets.sockets.get(socketId);
    return socket && (!userId || socket.data.userId === userId) ? [socket] : [];
  }

  // A server disconnect, which clients take as final; `lost` breaks the connection underneath
  // instead, as a lost network does, and clients reconnect.
  drop(who, lost = false) {
    const sockets = this.socketsOf_(who);
    for (const socket of sockets) {
      if (lost) socket.conn.close();
      else socket.disconnect(true);
    }
    return sockets.length;
  }

  push(who, event, args) {
    const sockets = this.socketsOf_(who);
    for (const socket of sockets) socket.emit(event, ...args);
    return sockets.length;
  }

  fixBotDice(faces, repeat) {
    this.fixedDice_ = faces.slice();
    this.repeatDice_ = repeat;
  }

  botDice_() {
    if (this.fixedDice_.length > 0) {
      const face = this.fixedDice_.shift();
      if (this.repeatDice_) this.fixedDice_.push(face);
      return face;
    }
    return 1 + Math.floor(Math.random() * 6);
  }

  // Stand-ins (StandIns.js): players seated and unseated without a socket of their own.
  seatWithoutSocket(match, user) {
    this.seat_(match, user);
  }

  tableOf(userId) {
    return this.tables.get(this.userTable_.get(userId)) ?? null;
  }

  leaveTable(userId) {
    this.leaveCurrent_(userId);
  }

  summary() {
    return [...this.tables.values()].map((m) => ({
      tableId: m.id, kind: m.kind, state: m.state, roomId: m.room.roomId, turn: m.turn, phase: m.phase,
      players: m.playerList().map((p) => ({ userId: p.userId, status: p.status, totalLifes: p.totalLifes, fourToken: p.fourToken })),
    }));
  }

  onlineCounts() {
    let online = 0;
    let priv = 0;
    for (const m of this.tables.values()) {
      const n = m.players.filter((p) => !p.isBot && p.status === 'Active').length;
      if (m.kind === 'private') priv += n;
      else online += n;
    }
    return { online, private: priv };
  }

  // --- tables -----------------------------------------------------------------------------------

  createMatch_(kind, room, key) {
    const id = this.store_.nextTableId();
    const match = new Match({
      id, kind, room, config: this.config_, log: this.log_,
      hooks: {
        send: (userId, event, ...args) => this.send_(userId, event, args),
        botDice: () => this.botDice_(),
        onEnd: (m, wasRunning) => this.onEnd_(m, wasRunning),
      },
    });
    match.key = key;
    this.tables.set(id, match);
    return match;
  }

  // A table with only bots (benchmarks).
  createBotTable(players = 4) {
    const match = this.createMatch_('public', { roomId: 'bench', players, entry: 0, winning: 0, commission: 0, quick: false, timer: false, gameType: 'Classic' }, 'bench');
    for (let i = 0; i < players; i++) match.addPlayer(this.newBot_());
    match.start();
    return match;
  }

  newBot_() {
    this.botCounter_++;
    return { userId: String(9000000 + this.botCounter_), name: BOT_NAMES[this.botCounter_ % BOT_NAMES.length], isBot: true };
  }

  send_(userId, event, args) {
    if (!this.io) return;
    this.log_.info('ws', `-> ${event} user=${userId}`);
    this.io.to(`user:${userId}`).emit(event, ...args);
  }

  waitingMatch_(key) {
    for (const m of this.tables.values()) if (m.key === key && m.state === 'waiting' && m.freeSeats() > 0) return m;
    return null;
  }

  roomSpec_(row, kind) {
    const entry = toPaise(String(row.entryFee)) ?? 0;
    const players = Number(row.players);
    const commission = Number(row.commision) || 0;
    const timer = row.RoomType === 'timer';
    return {
      roomId: row.roomId, players, entry, commission, quick: String(row.mode).includes('Quick'), timer,
      roomTime: Number(row.RoomTime) || 300, winning: Math.round(entry * players * (1 - commission / 100)),
      gameType: timer ? 'Timer' : kind === 'private' ? `Private ${row.mode}` : String(row.mode),
    };
  }

  seat_(match, user) {
    this.userTable_.set(user.userId, match.id);
    match.addPlayer({ userId: user.userId, name: user.name, image: user.userProfile });
    if (match.freeSeats() === 0) match.start();
    else match.sendWaitingClock();
  }

  refund_(match) {
    if (!match.room.entry) return;
    for (const p of match.humans()) {
      const user = this.store_.user(p.userId);
      if (user) this.store_.credit(user, match.room.entry);
    }
  }

  fillWithBots_(match) {
    while (match.freeSeats() > 0) match.addPlayer(this.newBot_());
    match.start();
  }

  onEnd_(match, wasRunning) {
    this.tables.delete(match.id);
    for (const p of match.players) if (this.userTable_.get(p.userId) === match.id) this.userTable_.delete(p.userId);
    if (match.kind === 'tournament') return this.onTournamentTableEnd_(match, wasRunning);
    if (!wasRunning) return this.refund_(match);
    this.settle_(match);
  }

  settle_(match) {
    const winner = match.players[match.winner];
    const subusers = match.players.map((p, k) => ({
      tableId: match.id, userId: p.userId, isWin: k === match.winner ? 'Win' : 'Loss', profile_img: p.image, user_name: p.name,
    }));
    const { entry, winning, commission } = match.room;
    for (const p of match.humans()) {
      const user = this.store_.user(p.userId);
      if (!user) continue;
      const won = p === winner;
      if (won) {
        user.totalWin++;
        this.store_.credit(user, winning, 'winWallet');
      } else user.totalLoss++;
      this.store_.bookReferralEarning(user, 'referralPlayEarnings', Math.round(this.config_.referralPlayGameBonus * 100));
      this.store_.addLedger(user.userId, 'game', {
        tableId: match.id, betvalue: entry, isWin: won ? 'Win' : 'Loss', coins: won ? winning - entry : 0,
        subusers: subusers.filter((s) => s.userId !== user.userId),
      });
      this.store_.state.games.push({
        userId: user.userId, tableId: match.id, gameType: match.room.gameType, bet: entry, amount: won ? winning : entry,
        isWin: won ? 'Win' : 'Loss', commission, adminAmount: won ? entry * match.players.length - winning : 0, at: Date.now(),
      });
    }
    this.store_.changed();
  }

  onTournamentTableEnd_(match, wasRunning) {
    const x = this.tournaments_.get(match.room.tournamentId);
    if (!x) return;
    const humans = match.humans().map((p) => p.userId);
    if (wasRunning) {
      const winner = match.players[match.winner]?.userId;
      this.tournaments_.tableEnded(x, match.room.round, humans, winner ? [winner] : []);
      return;
    }
    // Nobody came to play against: every player at the table goes on by walk-over.
    this.tournaments_.tableEnded(x, match.room.round, humans, humans);
  }

  leaveCurrent_(userId) {
    const match = this.tables.get(this.userTable_.get(userId));
    this.userTable_.delete(userId);
    if (!match) return;
    const waiting = match.state === 'waiting';
    if (match.leave(userId) && waiting && match.room.entry) {
      const user = this.store_.user(userId);
      if (user) this.store_.credit(user, match.room.entry);
    }
    if (waiting && match.kind === 'public' && match.humans().length === 0) {
      match.stop(); // nobody left to wait for
      this.tables.delete(match.id);
    }
  }

  // --- socket events ----------------------------------------------------------------------------

  onConnection_(socket) {
    this.log_.info('ws', `connect socket=${socket.id}`);
    this.recorder.watch(socket);
    const on = (event, handler) =>
      socket.on(event, (...args) => {
        this.eventsIn++;
        this.log_.info('ws', `<- ${event} user=${socket.data.userId ?? '-'} socket=${socket.id}`);
        try {
          handler(args[0], args);
        } catch (err) {
          this.log_.error('ws', `${event} failed: ${err.stack || err}`);
        }
      });
    on('connnectsenduserid', (arg) => this.onIdentity_(socket, payload(arg)));
    on('joinRoom', (arg) => this.onJoinRoom_(socket, payload(arg)));
    on('joinTournament', (arg) => this.onJoinTournament_(socket, payload(arg)));
    on('createPrivateRoom', (arg) => this.onCreatePrivateRoom_(socket, payload(arg)));
    on('getPrivateRoomDetails', (arg) => this.onPrivateRoomDetails_(socket, payload(arg)));
    on('joinPrivateRoom', (arg) => this.onJoinPrivateRoom_(socket, payload(arg)));
    on('getPendingMatches', () => this.onPendingMatches_(socket));
    on('sendJoinRequest', (arg) => this.onSendJoinRequest_(socket, payload(arg)));
    on('approveJoinRequest', (arg) => this.onApproveJoinRequest_(socket, payload(arg)));
    on('diceRoll', (arg) => this.onDiceRoll_(socket, payload(arg)));
    on('moveToken', (arg) => this.onMoveToken_(socket, payload(arg)));
    on('sendMessage', (arg) => this.onSendMessage_(socket, payload(arg)));
    on('leftFromTable', () => socket.data.userId && this.leaveCurrent_(socket.data.userId));
    on('userReconnect', (arg) => this.onUserReconnect_(socket, payload(arg)));
    on('onlinePlayerCount', () => socket.emit('onlinePlayerCount', this.onlineCounts()));
    socket.on('disconnect', (reason) => this.onDisconnect_(socket, reason));
  }

  bind_(socket, userId) {
    if (socket.data.userId === userId) return;
    if (socket.data.userId) this.unbind_(socket);
    socket.data.userId = userId;
    this.recorder.bind(socket.id, userId);
    socket.join(`user:${userId}`);
    if (!this.sockets_.has(userId)) this.sockets_.set(userId, new Set());
    this.sockets_.get(userId).add(socket);
  }

  unbind_(socket) {
    const userId = socket.data.userId;
    const set = this.sockets_.get(userId);
    set?.delete(socket);
    if (set && set.size === 0) this.sockets_.delete(userId);
    socket.leave(`user:${userId}`);
    socket.data.userId = null;
  }

  onIdentity_(socket, data) {
    const userId = text(data?.userId);
    if (!this.store_.user(userId)) {
      this.log_.info('ws', `identity of unknown user ignored, socket=${socket.id}`);
      return;
    }
    this.bind_(socket, userId);
  }

  // The user a table request speaks for: the socket's identity, which the payload must repeat.
  user_(socket, data, event) {
    const userId = socket.data.userId;
    if (!data || !userId || text(data.userId) !== userId) {
      this.log_.info('ws', `${event} ignored: sender does not match the identity of socket=${socket.id}`);
      return null;
    }
    return this.store_.user(userId);
  }

  refuseJoin_(socket, message) {
    this.log_.info('ws', `join refused for user=${socket.data.userId ?? '-'}: ${message}`);
    socket.emit('sessionMessage', message);
    socket.emit('startRoundWaiting', -1);
  }

  publicRoom(roomId) {
    const state = this.store_.state;
    return [...state.rooms, ...state.timerRooms].find((r) => r.roomId === roomId && r.isPrivate === 'No') ?? null;
  }

  // The waiting table a public room's next player sits at, opened when there is none.
  publicTable(row) {
    const key = `public:${row.roomId}`;
    let match = this.waitingMatch_(key);
    if (!match) {
      match = this.createMatch_('public', this.roomSpec_(row, 'public'), key);
      match.openWaiting(this.config_.botWaitSeconds, (m) => (this.config_.bots ? this.fillWithBots_(m) : m.timeOut()));
    }
    return match;
  }

  // Seats a player at a public room's waiting table for its entry; answers the refusal, if any.
  joinPublic(user, row) {
    this.leaveCurrent_(user.userId);
    if (!this.store_.debit(user, this.roomSpec_(row, 'public').entry)) return 'Insufficient balance';
    this.seat_(this.publicTable(row), user);
    return null;
  }

  onJoinRoom_(socket, data) {
    const user = this.user_(socket, data, 'joinRoom');
    if (!user) return;
    const row = this.publicRoom(text(data.roomId));
    if (!row) return this.refuseJoin_(socket, 'Room not found');
    const refusal = this.joinPublic(user, row);
    if (refusal) this.refuseJoin_(socket, refusal);
  }

  onJoinTournament_(socket, data) {
    const user = this.user_(socket, data, 'joinTournament');
    if (!user) return;
    const id = text(data.tournamentId) || text(data.roomId);
    const check = this.tournaments_.checkJoin(user.userId, id, whole(data.currentRound));
    if (!check.ok) return this.refuseJoin_(socket, check.message);
    const x = check.tournament;
    this.leaveCurrent_(user.userId);
    socket.emit('sessionMessage', 'Session Success');
    const key = `tournament:${x.tournamentId}:${x.currentRound}`;
    let match = this.waitingMatch_(key);
    if (!match) {
      match = this.createMatch_('tournament', {
        roomId: x.tournamentId, tournamentId: x.tournamentId, round: x.currentRound, players: x.playerLimitInRoom,
        entry: 0, winning: 0, commission: x.commision, quick: x.gameMode === 'Quick', timer: false, gameType: 'Tournament',
      }, key);
      this.tournaments_.tableOpened(x);
      match.openWaiting(this.config_.botWaitSeconds, (m) => (this.config_.bots ? this.fillWithBots_(m) : m.timeOut()));
    }
    this.seat_(match, user);
  }

  privateRows_() {
    return this.store_.state.rooms.filter((r) => r.isPrivate === 'Yes');
  }

  roomDetails_(match) {
    return {
      success: '1', roomId: match.room.roomId, betValue: this.store_.money(match.room.entry), players: match.room.players,
      gameMode: match.room.quick ? 'Quick' : 'Classic', tableId: match.id,
    };
  }

  // A private waiting table for `players`, priced as the private room `roomId`; null when no such room.
  openPrivateTable(roomId, players, creator) {
    const row = this.privateRows_().find((r) => r.roomId === roomId);
    if (!row || ![2, 3, 4].includes(players)) return null;
    const spec = this.roomSpec_({ ...row, players }, 'private');
    const match = this.createMatch_('private', { ...spec, creator }, 'private');
    match.openWaiting(this.config_.privateWaitSeconds, (m) => m.timeOut());
    return match;
  }

  onCreatePrivateRoom_(socket, data) {
    const userId = socket.data.userId;
    if (!data || !this.store_.user(userId)) return this.log_.info('ws', 'createPrivateRoom ignored: no identity');
    const players = whole(data.players);
    const entry = toPaise(text(data.betValue));
    const rows = this.privateRows_();
    const row = rows.find((r) => toPaise(String(r.entryFee)) === entry);
    if (![2, 3, 4].includes(players) || !row) {
      return socket.emit('getPrivateRoomDetails', { success: '0', message: 'Room details not found', tableId: '' });
    }
    const spec = this.roomSpec_({ ...row, players, mode: text(data.gameMode).includes('Quick') ? 'Quick' : 'Classic' }, 'private');
    const match = this.createMatch_('private', { ...spec, creator: userId }, 'private');
    match.openWaiting(this.config_.privateWaitSeconds, (m) => m.timeOut());
    socket.emit('getPrivateRoomDetails', this.roomDetails_(match));
  }

  privateMatch_(tableId) {
    const match = this.tables.get(tableId);
    return match && match.kind === 'private' && match.state === 'waiting' ? match : null;
  }

  onPrivateRoomDetails_(socket, data) {
    const tableId = text(data?.tableId);
    const match = this.privateMatch_(tableId);
    socket.emit('getPrivateRoomDetails', match ? this.roomDetails_(match) : { success: '0', message: 'Room details not found', tableId });
  }

  onJoinPrivateRoom_(socket, data) {
    const user = this.user_(socket, data, 'joinPrivateRoom');
    if (!user) return;
    const match = this.privateMatch_(text(data.tableId));
    if (!match || match.freeSeats() <= 0) return this.refuseJoin_(socket, 'Room not found');
    if (match.indexOf(user.userId) >= 0) return match.sendWaitingClock();
    this.leaveCurrent_(user.userId);
    if (!this.store_.debit(user, match.room.entry)) return this.refuseJoin_(socket, 'Insufficient balance');
    this.seat_(match, user);
  }

  onPendingMatches_(socket) {
    const rooms = [];
    for (const m of this.tables.values()) {
      if (m.kind !== 'private' || m.state !== 'waiting' || m.players.length === 0 || m.freeSeats() <= 0) continue;
      const seated = m.players.map((p) => ({
        userName: p.name, image: p.image, userId: Number(p.userId), socketId: [...(this.sockets_.get(p.userId) ?? [])][0]?.id ?? '',
      }));
      rooms.push({
        tableId: Number(m.id), roomId: m.room.roomId, matchPlayers: m.room.players, adminCommision: m.room.commission,
        matchValue: m.room.entry / 100, players: seated, players1: seated,
      });
    }
    socket.emit('getPendingMatches', ...rooms);
  }

  // The socket of a player seated at `match`, or null.
  seatedSocket_(match, socketId) {
    const socket = this.io?.sockets.sockets.get(socketId);
    return socket && socket.data.userId && match.indexOf(socket.data.userId) >= 0 ? socket : null;
  }

  // A player asks a seated player of an open private table to let them in: relayed to that player only.
  onSendJoinRequest_(socket, data) {
    const user = this.store_.user(socket.data.userId);
    const refuse = (why) => this.log_.info('ws', `sendJoinRequest refused for socket=${socket.id}: ${why}`);
    if (!data || !user || text(data.senderUserId) !== user.userId) return refuse('sender does not match the identity');
    if (text(data.senderSocketId) !== socket.id) return refuse('sender socket does not match');
    const tableId = text(data.tableIdTOJoin);
    const match = this.privateMatch_(tableId);
    if (!match || match.freeSeats() <= 0) return refuse('no open private table');
    if (match.indexOf(user.userId) >= 0) return refuse('the sender already sits there');
    const receiver = this.seatedSocket_(match, text(data.receiverSocketId));
    if (!receiver) return refuse('the receiver does not sit at that table');
    this.joinRequests_.set(`${tableId}:${socket.id}`, user.userId);
    receiver.emit('receiveJoinRequest', { tableIdTOJoin: Number(tableId), senderUserName: user.name, senderSocketId: socket.id });
  }

  // A seated player lets a requester in: the requester alone hears of it, once per request.
  onApproveJoinRequest_(socket, data) {
    const refuse = (why) => this.log_.info('ws', `approveJoinRequest refused for socket=${socket.id}: ${why}`);
    const tableId = text(data?.tableIdTOJoin).split('.')[0];
    const match = this.privateMatch_(tableId);
    if (!match || !this.seatedSocket_(match, socket.id)) return refuse('the approver does not sit at that table');
    const key = `${tableId}:${text(data.senderSocketId)}`;
    const requester = this.io.sockets.sockets.get(text(data.senderSocketId));
    if (!this.joinRequests_.has(key) || !requester || requester.data.userId !== this.joinRequests_.get(key)) {
      return refuse('no such pending request');
    }
    this.joinRequests_.delete(key);
    if (match.freeSeats() <= 0) return refuse('the table is full');
    requester.emit('approveJoinRequest', { tableId });
  }

  tableFor_(socket, data, event) {
    const user = this.user_(socket, data, event);
    if (!user) return null;
    const match = this.tables.get(text(data.tableId)) ?? this.tables.get(this.userTable_.get(user.userId));
    if (!match || match.indexOf(user.userId) < 0) {
      this.log_.info('ws', `${event} ignored: user=${user.userId} is not at that table`);
      return null;
    }
    return { user, match };
  }

  onDiceRoll_(socket, data) {
    const found = this.tableFor_(socket, data, 'diceRoll');
    if (found && !found.match.onDice(found.user.userId, whole(data.diceNumber))) {
      this.log_.info('ws', `diceRoll refused for user=${found.user.userId}`);
    }
  }

  onMoveToken_(socket, data) {
    const found = this.tableFor_(socket, data, 'moveToken');
    if (found && !found.match.onMove(found.user.userId, whole(data.tokenIndex))) {
      this.log_.info('ws', `moveToken refused for user=${found.user.userId}`);
    }
  }

  onSendMessage_(socket, data) {
    const found = this.tableFor_(socket, data, 'sendMessage');
    if (!found) return;
    const title = text(data.title);
    const desc = text(data.desc);
    if ((title !== 'm' && title !== 'c') || desc.length > MAX_CHAT) return this.log_.info('ws', 'sendMessage refused: bad title or text');
    found.match.relayMessage(found.user.userId, { to: text(data.to), title, desc, playerType: 'Real' });
  }

  onUserReconnect_(socket, data) {
    const userId = text(data?.userId);
    if (!socket.data.userId && this.store_.user(userId)) this.bind_(socket, userId); // the resume probe sends no identity first
    const match = this.tables.get(text(data?.tableId));
    if (socket.data.userId !== userId || !match || match.state !== 'running' || !match.isActiveHuman(userId)) {
      socket.emit('userReconnectMsg', 'Table not found');
      return;
    }
    this.userTable_.set(userId, match.id);
    socket.emit('userReconnectMsg', 'Reconnect Success');
    match.resync(userId);
  }

  onDisconnect_(socket, reason) {
    this.log_.info('ws', `disconnect socket=${socket.id} (${reason})`);
    const userId = socket.data.userId;
    if (!userId) return;
    this.unbind_(socket);
    if (this.sockets_.has(userId)) return;
    const match = this.tables.get(this.userTable_.get(userId));
    if (match && match.state === 'waiting') this.leaveCurrent_(userId); // a running seat waits for the reconnect
  }
}

module.exports = { MatchServer };
