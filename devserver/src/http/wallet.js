'use strict';
// Wallet endpoints of the API host: history, coupons, coin packages, withdrawals, referrals and
// transfers to referred players.
const { toPaise } = require('../state/money');
const { localIso } = require('../state/dates');
const { accountReply } = require('../state/views');

const money = (paise) => paise / 100;

class Wallet {
  constructor({ store, withdrawals }) {
    this.store_ = store;
    this.withdrawals_ = withdrawals;
  }

  // "/transition": one list per kind of entry, each oldest first, in the keys the history reads.
  transition({ fields }) {
    const userId = fields.text('userId', { required: true });
    if (!this.store_.user(userId)) return { success: 0, status: false, message: 'Invalid User', data: [] };
    const lists = { game: [], credit: [], payment: [], withdrawal: [] };
    for (const e of this.store_.ledgerOf(userId)) {
      if (e.raw) {
        lists[e.kind].push(e.raw);
        continue;
      }
      const base = { userId: Number(userId), created: localIso(e.created) };
      if (e.kind === 'game') {
        lists.game.push({ ...base, tableId: Number(e.tableId), betvalue: money(e.betvalue), isWin: e.isWin, coins: money(e.coins), subusers: e.subusers });
      } else if (e.kind === 'credit') {
        lists.credit.push({
          ...base, fromUserId: e.fromUserId, toUserId: e.toUserId, referalAmount: money(e.referalAmount),
          referalAmountBy: e.referalAmountBy, amount: money(e.amount), netamt: money(e.netamt),
        });
      } else if (e.kind === 'payment') {
        lists.payment.push({ ...base, paymentType: e.paymentType, status: e.status, amount: money(e.amount) });
      } else {
        lists.withdrawal.push({ ...base, amount: money(e.amount), type: e.paymentMethod, status: e.status });
      }
    }
    return { success: 1, status: true, message: 'Transactions', data: [lists.game, lists.credit, lists.payment, lists.withdrawal] };
  }

  coupon({ fields }) {
    const user = this.store_.user(fields.text('userId'));
    const code = fields.text('couponCode', { max: 64 }).trim().toUpperCase();
    const coupon = this.store_.state.coupons[code];
    if (!user || !coupon || coupon.usedBy.includes(user.userId)) return { status: false, success: '0', message: 'Invalid coupon code' };
    coupon.usedBy.push(user.userId);
    const amount = coupon.discount * 100;
    this.store_.credit(user, amount);
    this.store_.addLedger(user.userId, 'payment', { paymentType: 'coupon', status: 'Success', amount });
    return { status: true, success: '1', discount: coupon.discount, message: 'Coupon applied' };
  }

  // The UPI or bank-account form.
  withdraw({ fields }) {
    const user = this.store_.user(fields.text('user_id', { required: true }));
    const type = fields.text('type', { required: true });
    const amount = toPaise(fields.text('amount', { required: true }));
    const details = { upi: fields.text('upi_id', { max: 128 }), accountNo: fields.text('bank_account_no', { max: 64 }), ifsc: fields.text('bank_ifsc_code', { max: 32 }), name: fields.text('bank_account_name', { max: 128 }) };
    if (type !== 'upi' && type !== 'bank') return { success: 0, message: 'Field "type" must be upi or bank' };
    if (type === 'upi' && !/^[^@\s]+@[^@\s]+$/.test(details.upi)) return { success: 0, message: 'Please enter a valid UPI id' };
    if (type === 'bank' && (!/^\d{6,}$/.test(details.accountNo) || details.ifsc.length < 6 || details.ifsc.length > 11 || !details.name.trim())) {
      return { success: 0, message: 'Please enter valid bank account details' };
    }
    const outcome = this.withdrawals_.request(user, amount, { method: type, details });
    return outcome.ok ? { success: 1, message: 'WithDraw Request is send Successfully.' } : { success: 0, message: outcome.message };
  }

  referRecord({ fields }) {
    const user = this.store_.user(fields.text('userId'));
    fields.text('type');
    if (!user) return { success: '0', message: 'Invalid User', result: [] };
    const signup = this.store_.ledgerOf(user.userId).find((e) => e.referalAmountBy === 'Signup');
    const referred = Object.values(this.store_.state.users).filter((u) => u.referredBy === user.userId);
    const rupees = (earnings, u) => Math.round((earnings?.[u.userId] ?? 0) / 100);
    const rows = referred.map((u) => ({
      referralUser: u.name, referalAmountRegister: rupees(user.referralEarnings, u), referalAmountPlayGame: rupees(user.referralPlayEarnings, u),
      matches: u.totalWin + u.totalLoss,
    }));
    if (rows.length === 0) rows.push({ referralUser: '', referalAmountRegister: 0, referalAmountPlayGame: 0, matches: 0 });
    rows[0].singupAmt = signup ? Math.round(signup.amount / 100) : 0;
    return { success: '1', message: 'Referral record', result: rows };
  }

  referredUsers({ fields }) {
    const userId = fields.text('userId', { required: true });
    return Object.values(this.store_.state.users)
      .filter((u) => u.referredBy === userId)
      .map((u) => ({ user_id: u.userId, name: u.name, signup_date: localIso(u.createdAt) }));
  }

  // Money goes only from a player to someone who signed up with that player's code.
  transfer({ fields }) {
    const sender = this.store_.user(fields.text('senderId', { required: true }));
    const receiver = this.store_.user(fields.text('recieverId', { required: true }));
    const amount = toPaise(fields.text('amount', { required: true }));
    if (!sender || !receiver || receiver.referredBy !== sender.userId) return accountReply(false, 'Invalid receiver');
    if (amount === null || amount <= 0 || amount % 100 !== 0) return accountReply(false, 'Please Enter Amount');
    if (amount > sender.mainWallet) return accountReply(false, 'Insufficient Balance');
    sender.mainWallet -= amount;
    this.store_.credit(receiver, amount);
    this.store_.addLedger(sender.userId, 'withdrawal', { amount, paymentMethod: 'transfer', status: 'Success' });
    this.store_.addLedger(receiver.userId, 'credit', {
      fromUserId: Number(sender.userId), toUserId: Number(receiver.userId), referalAmount: amount, referalAmountBy: 'Transfer', amount, netamt: amount,
    });
    return accountReply(true, 'Amount transferred successfully');
  }

  withdrawalHistory({ fields }) {
    const userId = fields.text('userId', { required: true });
    const result = this.store_.state.withdrawals
      .filter((w) => w.userId === userId)
      .map((w) => ({ id: w.id, amount: money(w.amount), type: w.method, status: w.status, created: localIso(w.at) }));
    return { status: true, success: '1', message: 'Withdrawal history', result };
  }

  register(api) {
    const t = { token: true };
    api.post('/transition', (c) => this.transition(c));
    api.post('/getCoupons', (c) => this.coupon(c), t);
    api.get('/getcoinpackages', () => ({ status: true, result: this.store_.state.coinPackages }));
    api.post('/withdraw', (c) => this.withdraw(c));
    api.post('/myReferrRecord', (c) => this.referRecord(c), t);
    api.post('/getMyReferalcodeUsers', (c) => this.referredUsers(c));
    api.post('/transferAmountBitweenUsers', (c) => this.transfer(c), t);
    api.post('/myWithdrawalHistory', (c) => this.withdrawalHistory(c), t);
  }
}

module.exports = { Wallet };
