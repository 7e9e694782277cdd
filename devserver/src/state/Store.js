'use strict';
// All server state in one JSON-friendly object, with the wallet and ledger primitives every host
// uses. With a state file it is loaded at start and written (atomically) shortly after each change.
const fs = require('node:fs');
const path = require('node:path');
const { freshState } = require('./seed');
const { formatPaise } = require('./money');

const SAVE_DELAY_MS = 200;

class Store {
  constructor({ file = '', log }) {
    this.file_ = file;
    this.log_ = log;
    this.saveTimer_ = null;
    this.state = this.load_();
  }

  load_() {
    if (!this.file_ || !fs.existsSync(this.file_)) return freshState();
    const text = fs.readFileSync(this.file_, 'utf8');
    const state = JSON.parse(text); // a broken file stops the start rather than being overwritten
    if (!state || state.version !== 1) throw new Error(`${this.file_} is not a state file of this server`);
    return state;
  }

  reset() {
    this.state = freshState();
    this.changed();
  }

  changed() {
    if (!this.file_ || this.saveTimer_) return;
    this.saveTimer_ = setTimeout(() => {
      this.saveTimer_ = null;
      this.saveNow();
    }, SAVE_DELAY_MS);
    this.saveTimer_.unref();
  }

  saveNow() {
    if (!this.file_) return;
    if (this.saveTimer_) {
      clearTimeout(this.saveTimer_);
      this.saveTimer_ = null;
    }
    const tmp = path.join(path.dirname(this.file_), `.${path.basename(this.file_)}.tmp`);
    try {
      fs.writeFileSync(tmp, JSON.stringify(this.state));
      fs.renameSync(tmp, this.file_);
    } catch (err) {
      this.log_.error('state', `cannot save ${this.file_}: ${err.message}`);
    }
  }

  user(userId) {
    if (typeof userId !== 'string' && typeof userId !== 'number') return null;
    return this.state.users[String(userId)] ?? null;
  }

  userByMobile(mobile) {
    return Object.values(this.state.users).find((u) => u.mobile === mobile) ?? null;
  }

  // The login name is the mobile number, or for social logins the social id.
  userByLogin(login) {
    if (typeof login !== 'string' || login === '') return null;
    return Object.values(this.state.users).find((u) => u.mobile === login || (u.socialId && u.socialId === login)) ?? null;
  }

  userByReferralCode(code) {
    if (typeof code !== 'string' || code === '') return null;
    return Object.values(this.state.users).find((u) => u.referralCode === code) ?? null;
  }

  nextUserId() {
    return String(this.state.nextUserId++);
  }

  nextTableId() {
    return String(this.state.nextTableId++);
  }

  available(user) {
    return user.mainWallet + user.winWallet;
  }

  // Takes an amount from the main wallet first, then from the winnings; false when it is not there.
  debit(user, paise) {
    if (paise < 0 || this.available(user) < paise) return false;
    const fromMain = Math.min(user.mainWallet, paise);
    user.mainWallet -= fromMain;
    user.winWallet -= paise - fromMain;
    this.changed();
    return true;
  }

  credit(user, paise, wallet = 'mainWallet') {
    user[wallet] += paise;
    this.changed();
  }

  // Books a bonus a referred player earned its referrer: collected into the referrer's main wallet by
  // its next "/updateReferToBalance", listed per player by "/myReferrRecord". `earnings` names the
  // referrer's per-player map: "referralEarnings" (registration) or "referralPlayEarnings" (matches).
  bookReferralEarning(user, earnings, paise) {
    const referrer = this.user(user.referredBy);
    if (!referrer || paise <= 0) return;
    referrer.referredAmt += paise;
    referrer[earnings] ??= {};
    referrer[earnings][user.userId] = (referrer[earnings][user.userId] ?? 0) + paise;
    this.changed();
  }

  // kind: "game" | "credit" | "payment" | "withdrawal"; fields are the history keys of that kind.
  addLedger(userId, kind, fields) {
    const entry = { id: this.state.nextEntryId++, kind, userId: String(userId), created: Date.now(), ...fields };
    this.state.ledger.push(entry);
    this.changed();
    return entry;
  }

  ledgerOf(userId) {
    return this.state.ledger.filter((e) => e.userId === String(userId));
  }

  money(paise) {
    return formatPaise(paise);
  }
}

module.exports = { Store };
