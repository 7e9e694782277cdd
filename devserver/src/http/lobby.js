'use strict';
// Lobby endpoints of the API host: bet tables, settings, social links, leaderboard, game history,
// support and the daily spin.
const { BadRequest } = require('./body');
const { toPaise } = require('../state/money');
const { localIso } = require('../state/dates');
const { accountReply } = require('../state/views');

const SPIN_PRIZES = ['0', '1', '1.5', '2', '2.5', '3', '3.5', '4', '4.5', '5', '5.5', '6'];
const DURATIONS = { day: 86400e3, week: 7 * 86400e3, month: 30 * 86400e3 };

class Lobby {
  constructor({ store, config }) {
    this.store_ = store;
    this.config_ = config;
  }

  roomDetails({ fields }) {
    const timer = fields.text('timer');
    const rooms = timer === '1' ? this.store_.state.timerRooms : this.store_.state.rooms;
    return { status: true, success: '1', message: 'Room details', result: rooms };
  }

  leaderboard({ fields }) {
    const duration = fields.text('duration', { fallback: 'day' });
    if (!(duration in DURATIONS)) throw new BadRequest('Field "duration" must be day, week or month');
    const since = Date.now() - DURATIONS[duration];
    const totals = new Map();
    for (const game of this.store_.state.games) {
      if (game.isWin !== 'Win' || game.at < since) continue;
      totals.set(game.userId, (totals.get(game.userId) ?? 0) + game.amount);
    }
    const data = [...totals.entries()]
      .sort((a, b) => b[1] - a[1])
      .map(([userId, paise]) => ({ user_name: this.store_.user(userId)?.name ?? '', userId: Number(userId), winWallet: paise / 100 }));
    return { message: 'Leaderboard', success: 1, status: true, data };
  }

  gameHistory({ fields }) {
    const userId = fields.text('userId', { required: true });
    const result = this.store_.state.games
      .filter((g) => g.userId === userId)
      .map((g) => ({
        userId: Number(g.userId), tableId: Number(g.tableId), gameType: g.gameType, betValue: g.bet / 100,
        winOrLossAmount: g.amount / 100, isWin: g.isWin, adminCommition: g.commission, adminAmount: g.adminAmount / 100,
        dateAndTime: localIso(g.at),
      }));
    return { status: true, success: '1', message: 'Game history', result };
  }

  support({ fields }) {
    const userId = fields.text('userId');
    const message = fields.text('message', { max: 4000 });
    if (message.length < 10) return { status: false, success: '0', message: 'Please write at least 10 characters' };
    this.store_.state.support.push({ userId, title: fields.text('title', { max: 200 }), message, at: Date.now() });
    this.store_.changed();
    return { status: true, success: '2', message: 'Thank you for submiting your feedback.' };
  }

  // The wheel is turned on the phone; the server only accepts a prize the wheel has, once per interval.
  claimSpin(userId, amountText) {
    const user = this.store_.user(userId);
    if (!user) return accountReply(false, 'Invalid User');
    const amount = toPaise(amountText);
    if (amount === null || !SPIN_PRIZES.some((p) => toPaise(p) === amount)) return accountReply(false, 'Invalid spin amount');
    if (user.lastSpinAt && Date.now() - user.lastSpinAt < this.config_.spinWheelMinutes * 60e3) {
      return accountReply(false, 'Spin is not available yet');
    }
    user.lastSpinAt = Date.now();
    if (amount > 0) this.store_.credit(user, amount);
    this.store_.addLedger(user.userId, 'credit', {
      fromUserId: 0, toUserId: Number(user.userId), referalAmount: amount, referalAmountBy: 'SpinWheel', amount, netamt: amount,
    });
    return accountReply(true, 'Amount added successfully');
  }

  register(api) {
    const t = { token: true };
    api.post('/getRoomDetails', (c) => this.roomDetails(c), t);
    api.post('/getSettings', () => ({ status: true, success: '1', result: [{ spinWheelTimer: this.config_.spinWheelMinutes }] }), t);
    api.post('/getMaintainance', () => ({ status: true, success: '1', result: [{ maintainance: 'No' }] }), t);
    api.get('/getsociallink', () => ({
      status: true,
      result: { facebook_url: 'http://127.0.0.1/social/whatsapp', youtube_url: 'http://127.0.0.1/social/youtube', instagram_url: 'http://127.0.0.1/social/telegram' },
    }));
    api.post('/getGameVersion', () => ({ status: true, success: '1', result: [{ version: '1.0' }] }), t);
    api.post('/getadminPercent', () => ({ status: true, success: '1', result: [{ adminPercent: 10 }] }), t);
    api.post('/getItems', () => ({ status: true, success: '1', result: [] }), t);
    api.post('/purchaseDice', () => ({ status: false, success: '0', message: 'Dice purchases are not available' }), t);
    api.get('/leaderboard', (c) => this.leaderboard(c));
    api.post('/getGameHistory', (c) => this.gameHistory(c), t);
    api.post('/support', (c) => this.support(c), t);
    api.post('/getSpinPrices', () => ({ status: true, success: '1', result: SPIN_PRIZES }), t);
    api.post('/transferamount', ({ fields }) => this.claimSpin(fields.text('userId', { required: true }), fields.text('amount', { required: true })));
    api.post('/addSpinWheel', ({ fields }) => this.claimSpin(fields.text('userId', { required: true }), fields.text('coins', { required: true })), t);
  }
}

module.exports = { Lobby, SPIN_PRIZES };
