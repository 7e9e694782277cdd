'use strict';
// Test hooks under /__control/, answered only to loopback peers: reset, users, balances, played
// games, history entries, stored support messages, KYC states, dropped or refused sockets, pushed events, tournament
// clocks, fixed bot dice, stand-ins at waiting tables, the events the match server received, the REST
// requests the hosts received and the canned replies and faults of the next requests of a path.
const { BadRequest } = require('./body');
const { hashPassword } = require('../state/passwords');
const { newUser, emptyKyc } = require('../state/users');
const { toPaise } = require('../state/money');
const { playerResult } = require('../state/views');
const { MOBILE } = require('./accounts');
const { StandIns } = require('../match/StandIns');

const LOOPBACK = new Set(['127.0.0.1', '::1', '::ffff:127.0.0.1']);
const KYC_STATES = ['Verified', 'Pending', 'Rejected'];
const LEDGER_KINDS = ['game', 'credit', 'payment', 'withdrawal'];

function amountField(fields, name) {
  if (!fields.has(name)) return null;
  const paise = toPaise(fields.text(name));
  if (paise === null || paise < 0) throw new BadRequest(`Field "${name}" must be an amount`);
  return paise;
}

function boolField(fields, name, fallback) {
  if (!fields.has(name)) return fallback;
  const raw = fields.raw(name);
  if (typeof raw === 'boolean') return raw;
  if (raw === 'true' || raw === '1' || raw === 1) return true;
  if (raw === 'false' || raw === '0' || raw === 0) return false;
  throw new BadRequest(`Field "${name}" must be true or false`);
}

function numberField(fields, name, { min = 0, max = 86400 } = {}) {
  const n = Number(fields.text(name, { required: true }));
  if (!Number.isFinite(n) || n < min || n > max) throw new BadRequest(`Field "${name}" must be a number from ${min} to ${max}`);
  return n;
}

function wholeNumberField(fields, name, limits) {
  const n = numberField(fields, name, limits);
  if (!Number.isInteger(n)) throw new BadRequest(`Field "${name}" must be a whole number`);
  return n;
}

// A socket hook names a user, a connection, or both.
function socketTarget(fields) {
  const who = { userId: fields.text('userId'), socketId: fields.text('socketId', { max: 64 }) };
  if (!who.userId && !who.socketId) throw new BadRequest('Missing field "userId" or "socketId"');
  return who;
}

class Control {
  constructor({ store, config, match, tournaments, log, requests, replies, hostNames }) {
    this.store_ = store;
    this.requests_ = requests;
    this.replies_ = replies;
    this.hostNames_ = hostNames;
    this.config_ = config;
    this.match_ = match;
    this.tournaments_ = tournaments;
    this.log_ = log;
    this.standIns_ = new StandIns({ store, match });
  }

  user_(fields) {
    const user = this.store_.user(fields.text('userId', { required: true }));
    if (!user) throw new BadRequest('User not found', 404);
    return user;
  }

  view_(user) {
    return { ...playerResult(user), verified: user.verified, blocked: user.blocked, deviceId: user.deviceId, kyc: user.kyc };
  }

  async createUser({ fields }) {
    const mobile = fields.text('mobile', { required: true }).trim();
    if (!MOBILE.test(mobile)) throw new BadRequest('Field "mobile" must have 10 digits');
    if (this.store_.userByMobile(mobile)) throw new BadRequest('Mobile already exist', 409);
    const user = newUser(this.store_.nextUserId(), {
      name: fields.text('name', { fallback: `Player ${mobile.slice(-4)}` }),
      mobile,
      passwordHash: await hashPassword(fields.text('password', { fallback: '1234' }), this.config_.scryptCost),
      verified: boolField(fields, 'verified', true),
      blocked: boolField(fields, 'blocked', false),
      deviceId: fields.text('deviceId'),
      mainWallet: amountField(fields, 'mainWallet') ?? 0,
      winWallet: amountField(fields, 'winWallet') ?? 0,
      bonus: amountField(fields, 'bonus') ?? 0,
    });
    const referrer = this.store_.userByReferralCode(fields.text('referalCode'));
    if (referrer) user.referredBy = referrer.userId;
    this.store_.state.users[user.userId] = user;
    this.store_.changed();
    return { status: true, user: this.view_(user) };
  }

  updateUser({ fields }) {
    const user = this.user_(fields);
    user.verified = boolField(fields, 'verified', user.verified);
    user.blocked = boolField(fields, 'blocked', user.blocked);
    if (fields.has('deviceId')) user.deviceId = fields.text('deviceId');
    if (fields.has('referredAmt')) user.referredAmt = amountField(fields, 'referredAmt');
    for (const key of ['totalWin', 'totalLoss']) {
      if (fields.has(key)) user[key] = wholeNumberField(fields, key, { max: 1e9 });
    }
    if (fields.has('lastSpinAgoSeconds')) user.lastSpinAt = Date.now() - numberField(fields, 'lastSpinAgoSeconds', { max: 1e9 }) * 1000;
    this.store_.changed();
    return { status: true, user: this.view_(user) };
  }

  balance({ fields }) {
    const user = this.user_(fields);
    for (const wallet of ['mainWallet', 'winWallet', 'bonus']) {
      const paise = amountField(fields, wallet);
      if (paise !== null) user[wallet] = paise;
    }
    this.store_.changed();
    return { status: true, user: this.view_(user) };
  }

  // Either one word for everything ("state") or the single status keys of the KYC record.
  kyc({ fields }) {
    const user = this.user_(fields);
    const pick = (name) => {
      const value = fields.text(name);
      if (value && !KYC_STATES.includes(value)) throw new BadRequest(`Field "${name}" must be one of ${KYC_STATES.join(', ')}`);
      return value;
    };
    const state = pick('state');
    if (state === 'Pending' && fields.has('reset') && boolField(fields, 'reset', false)) user.kyc = emptyKyc();
    for (const key of ['kyc_status', 'is_aadharVerified', 'is_panVerified', 'is_bankVerified']) {
      const value = pick(key) || state;
      if (value) user.kyc[key] = value;
    }
    for (const key of ['aadharRejectionReason', 'panRejectionReason', 'bankRejectionReason']) {
      if (fields.has(key)) user.kyc[key] = fields.text(key, { max: 500 });
    }
    this.store_.changed();
    return { status: true, kyc: user.kyc };
  }

  // A finished match of a player, `agoSeconds` in the past, as the match server would record it.
  game({ fields }) {
    const user = this.user_(fields);
    const isWin = fields.text('isWin', { required: true });
    if (isWin !== 'Win' && isWin !== 'Loss') throw new BadRequest('Field "isWin" must be Win or Loss');
    const amount = amountField(fields, 'amount');
    if (amount === null) throw new BadRequest('Missing field "amount"');
    const game = {
      userId: user.userId,
      tableId: fields.has('tableId') ? String(wholeNumberField(fields, 'tableId', { max: 1e12 })) : String(this.store_.state.games.length + 1),
      gameType: fields.text('gameType', { fallback: 'Classic', max: 64 }),
      bet: amountField(fields, 'bet') ?? 0,
      amount,
      isWin,
      commission: 0,
      adminAmount: 0,
      at: Date.now() - (fields.has('agoSeconds') ? numberField(fields, 'agoSeconds', { max: 1e9 }) : 0) * 1000,
    };
    this.store_.state.games.push(game);
    this.store_.changed();
    return { status: true, game };
  }

  // A history entry the server's own flows never write: any keys and values under `entry`, sent in the
  // "/transition" list of `kind` exactly as given ("created" only when the entry names it).
  ledger({ fields }) {
    const user = this.user_(fields);
    const kind = fields.text('kind', { required: true });
    if (!LEDGER_KINDS.includes(kind)) throw new BadRequest(`Field "kind" must be one of ${LEDGER_KINDS.join(', ')}`);
    const entry = fields.raw('entry');
    if (entry === null || typeof entry !== 'object' || Array.isArray(entry)) throw new BadRequest('Field "entry" must be an object');
    const added = this.store_.addLedger(user.userId, kind, { raw: entry });
    return { status: true, id: added.id };
  }

  host_(fields) {
    const name = fields.text('host', { required: true });
    if (!this.hostNames_.includes(name)) throw new BadRequest(`Field "host" must be one of ${this.hostNames_.join(', ')}`);
    return name;
  }

  // One of: a canned reply (`status` and/or `body`), the real reply late (`delaySeconds`), or `drop`.
  reply({ fields }) {
    const host = this.host_(fields);
    const path = fields.text('path', { required: true, max: 1000 });
    if (!path.startsWith('/')) throw new BadRequest('Field "path" must start with /');
    const count = fields.has('count') ? wholeNumberField(fields, 'count', { min: 1, max: 10000 }) : 1;
    const drop = boolField(fields, 'drop', false);
    const delayed = fields.has('delaySeconds');
    const canned = fields.has('status') || fields.has('body');
    if (drop + delayed + canned !== 1) throw new BadRequest('Give one of "status" and "body", "delaySeconds" or "drop"');
    const rule = { count };
    if (drop) rule.drop = true;
    else if (delayed) rule.delaySeconds = numberField(fields, 'delaySeconds', { max: 600 });
    else {
      rule.status = fields.has('status') ? wholeNumberField(fields, 'status', { min: 100, max: 599 }) : 200;
      rule.body = fields.has('body') ? fields.raw('body') : '';
    }
    this.replies_.set(host, path, rule);
    return { status: true, rule: { host, path, ...rule } };
  }

  // Opens a private room with no creator's socket. Its creator sits at once: the player `userId`,
  // paying the entry, or a generated stand-in named `name`.
  privateRoom(fields) {
    const roomId = fields.text('roomId', { required: true });
    const players = wholeNumberField(fields, 'players', { min: 2, max: 4 });
    const userId = fields.text('userId');
    if (userId && !this.store_.user(userId)) throw new BadRequest('User not found', 404);
    const match = this.match_.openPrivateTable(roomId, players, userId || null);
    if (!match) throw new BadRequest('Private room not found', 404);
    const creator = this.standIns_.seat({ tableId: match.id, userId, name: fields.text('name', { max: 64 }) });
    return { status: true, tableId: match.id, roomId, players, creator: creator.userId, seated: creator.players };
  }

  register(host) {
    const router = host.app;
    router.use('/__control', (req, res, next) => {
      if (LOOPBACK.has(req.socket.remoteAddress)) return next();
      res.status(403).json({ status: false, message: 'Control hooks answer loopback peers only' });
    });
    host.post('/__control/reset', () => {
      this.match_.reset();
      this.store_.reset();
      this.requests_.clear();
      this.replies_.clear();
      this.log_.always('control', 'state reset');
      return { status: true };
    });
    host.post('/__control/users', (c) => this.createUser(c));
    host.post('/__control/user', (c) => this.updateUser(c));
    host.get('/__control/users/:userId', ({ params }) => {
      const user = this.store_.user(params.userId);
      if (!user) throw new BadRequest('User not found', 404);
      return { status: true, user: this.view_(user) };
    });
    host.post('/__control/balance', (c) => this.balance(c));
    host.post('/__control/games', (c) => this.game(c));
    host.post('/__control/ledger', (c) => this.ledger(c));
    host.get('/__control/support', ({ fields }) => {
      const userId = fields.text('userId');
      return { status: true, support: this.store_.state.support.filter((m) => !userId || String(m.userId) === userId) };
    });
    host.post('/__control/kyc', (c) => this.kyc(c));
    host.post('/__control/drop', ({ fields }) => ({
      status: true,
      dropped: this.match_.drop(socketTarget(fields), boolField(fields, 'lost', false)),
    }));
    host.post('/__control/refuse', ({ fields }) => {
      this.match_.refuseConnections(numberField(fields, 'seconds'));
      return { status: true };
    });
    host.post('/__control/push', ({ fields }) => {
      const who = socketTarget(fields);
      const event = fields.text('event', { required: true, max: 64 });
      const args = fields.has('args') ? fields.raw('args') : [];
      if (!Array.isArray(args)) throw new BadRequest('Field "args" must be a list');
      return { status: true, sockets: this.match_.push(who, event, args) };
    });
    host.get('/__control/received', ({ fields }) => ({ status: true, received: this.match_.recorder.received(socketTarget(fields)) }));
    host.post('/__control/received/clear', ({ fields }) => {
      this.match_.recorder.clear({ userId: fields.text('userId'), socketId: fields.text('socketId', { max: 64 }) });
      return { status: true };
    });
    host.get('/__control/requests', ({ fields }) => ({
      status: true, requests: this.requests_.requests({ host: fields.text('host'), path: fields.text('path', { max: 1000 }) }),
    }));
    host.post('/__control/requests/clear', () => {
      this.requests_.clear();
      return { status: true };
    });
    host.post('/__control/reply', (c) => this.reply(c));
    host.post('/__control/reply/clear', () => {
      this.replies_.clear();
      return { status: true };
    });
    host.post('/__control/tournament', ({ fields }) => {
      const id = fields.text('tournamentId', { required: true });
      let row = null;
      if (fields.has('startInSeconds')) row = this.tournaments_.moveClock(id, numberField(fields, 'startInSeconds', { min: -86400 }));
      if (boolField(fields, 'finishRound', false)) {
        const x = this.tournaments_.get(id);
        if (!x) throw new BadRequest('Tournament not found', 404);
        this.tournaments_.finishRound(x);
      }
      return { status: true, tournament: row ?? this.tournaments_.get(id) };
    });
    host.post('/__control/dice', ({ fields }) => {
      const faces = fields.has('faces') ? fields.raw('faces') : [];
      if (!Array.isArray(faces) || !faces.every((f) => Number.isInteger(f) && f >= 1 && f <= 6)) {
        throw new BadRequest('Field "faces" must be a list of numbers 1 to 6');
      }
      this.match_.fixBotDice(faces, boolField(fields, 'repeat', false));
      return { status: true };
    });
    host.post('/__control/seat', ({ fields }) => {
      const userId = fields.text('userId');
      if (boolField(fields, 'leave', false)) {
        if (!userId) throw new BadRequest('Missing field "userId"');
        return { status: true, ...this.standIns_.leave(userId) };
      }
      return {
        status: true,
        ...this.standIns_.seat({
          roomId: fields.text('roomId'), tableId: fields.text('tableId'), userId,
          name: fields.text('name', { max: 64 }), image: fields.text('image', { max: 1000 }),
        }),
      };
    });
    host.post('/__control/private-room', ({ fields }) => this.privateRoom(fields));
    host.get('/__control/tables', () => ({ status: true, tables: this.match_.summary() }));
  }
}

module.exports = { Control };
