'use strict';
// Withdrawal requests from the winnings wallet, with the limits every payout endpoint applies.
const { kycApproved } = require('./users');

class Withdrawals {
  constructor({ store, config, log }) {
    this.store_ = store;
    this.config_ = config;
    this.log_ = log;
  }

  // Returns { ok: true } or { ok: false, reason, message }.
  request(user, paise, { method, minimum = this.config_.minWithdraw, details = {} }) {
    if (!user) return { ok: false, reason: 'user', message: 'Invalid User' };
    if (paise === null || paise <= 0) return { ok: false, reason: 'amount', message: 'Please Enter valid amount to withdraw' };
    if (paise < minimum * 100) return { ok: false, reason: 'minimum', message: `Withdraw amount should be greater than or equal ${minimum}` };
    if (paise > this.config_.maxWithdraw * 100) return { ok: false, reason: 'maximum', message: `Withdraw amount should be less than or equal ${this.config_.maxWithdraw}` };
    if (method === 'bank' && !kycApproved(user)) return { ok: false, reason: 'kyc', message: 'Your KYC is not completed' };
    if (paise > user.winWallet) return { ok: false, reason: 'balance', message: 'Insufficient winning balance' };
    user.winWallet -= paise;
    const id = this.store_.state.withdrawals.length + 1;
    this.store_.state.withdrawals.push({ id, userId: user.userId, amount: paise, method, details, status: 'Pending', at: Date.now() });
    this.store_.addLedger(user.userId, 'withdrawal', { amount: paise, paymentMethod: method, status: 'Pending' });
    this.log_.info('wallet', `withdrawal ${id} of user ${user.userId} by ${method}`);
    return { ok: true, message: 'Withdraw request is sent' };
  }
}

module.exports = { Withdrawals };
