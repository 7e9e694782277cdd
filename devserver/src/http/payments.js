'use strict';
const crypto = require('node:crypto');
// The payment and KYC host (KYC records, Paytm withdrawals, the UPI payment page) and the second
// payment host (bank withdrawals, the pay page). The payment pages are plain HTML stand-ins.
const { Reply } = require('./Host');
const { BadRequest } = require('./body');
const { toPaise } = require('../state/money');
const { emptyKyc } = require('../state/users');

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const MAX_PHOTO_BYTES = 8 * 1024 * 1024;
const MOBILE = /^\d{10}$/;

function escapeHtml(text) {
  return String(text).replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);
}

function page(title, body) {
  return `<!doctype html><html><head><meta charset="utf-8"><title>${escapeHtml(title)}</title></head><body><h1>${escapeHtml(title)}</h1>${body}</body></html>`;
}

function validPan(text) {
  return text.length === 10 && /[a-zA-Z]{5}/.test(text) && /[0-9]{4}/.test(text) && /[a-zA-Z]/.test(text);
}

class Payments {
  constructor({ store, log, withdrawals, config }) {
    this.store_ = store;
    this.log_ = log;
    this.withdrawals_ = withdrawals;
    this.config_ = config;
  }

  kycData_(user) {
    return { ...emptyKyc(), ...user.kyc, is_mobileVerified: user.verified ? 'Yes' : 'No' };
  }

  getKyc({ fields }) {
    const user = this.store_.user(fields.text('userId'));
    if (!user) return { status: false, success: '0', msg: 'KYC details not found' };
    return { status: true, success: '1', msg: 'KYC details', data: this.kycData_(user) };
  }

  // Decodes one base64 PNG photo and keeps it; answers its address, or null when it is not a PNG. The
  // address is served without a token, so its name is random: nobody reaches a photo by guessing.
  photo_(req, base64) {
    const data = Buffer.from(base64, 'base64');
    if (data.length === 0 || data.length > MAX_PHOTO_BYTES || !data.subarray(0, 8).equals(PNG_SIGNATURE)) return null;
    const name = `kyc-${crypto.randomBytes(16).toString('hex')}.png`;
    this.store_.state.images[name] = data.toString('base64');
    return `http://${req.headers.host}/kyc-images/${name}`;
  }

  addKyc({ req, fields }) {
    const refuse = (message) => ({ status: false, success: '6', message });
    const user = this.store_.user(fields.text('userId'));
    if (!user) return { status: false, success: '0', message: 'Invalid User' };
    if (!user.verified) return refuse('Please verify your mobile number first');
    const kyc = user.kyc;
    const big = { max: 12 * 1024 * 1024 };
    if (fields.text('accno', { max: 64 }) || fields.text('accHolderName', { max: 128 })) {
      const bank = {
        acc_holderName: fields.text('accHolderName', { max: 128 }).trim(), accno: fields.text('accno', { max: 64 }).trim(),
        ifsc: fields.text('ifsc', { max: 32 }).trim(), bank_name: fields.text('bankName', { max: 128 }).trim(), bank_city: fields.text('bankCity', { max: 128 }).trim(),
      };
      if (bank.acc_holderName.length <= 5) return refuse('Please enter valid account holder name.');
      if (!/^\d{6,}$/.test(bank.accno)) return refuse('Please enter valid account no.');
      if (bank.ifsc.length < 6 || bank.ifsc.length > 11) return refuse('Please enter valid IFSC code.');
      if (!bank.bank_name) return refuse('Please enter valid bank name.');
      Object.assign(kyc, bank, { is_bankVerified: 'Pending', bankRejectionReason: '' });
    } else if (fields.text('aadharNo', { max: 32 })) {
      const number = fields.text('aadharNo', { max: 32 }).trim();
      const name = fields.text('aadharUserName', { max: 128 }).trim();
      if (!/^\d{12}$/.test(number)) return refuse('Please enter valid Aadhaar number.');
      if (!name) return refuse('Please enter valid name.');
      const front = this.photo_(req, fields.text('aadharFrontImg', big));
      const back = this.photo_(req, fields.text('aadharBackImg', big));
      if (!front || !back) return refuse('Please upload both sides of your Aadhaar card as PNG pictures');
      Object.assign(kyc, { adharCard_no: number, adharUserName: name, adharFron_img: front, adharBack_img: back, is_aadharVerified: 'Pending', aadharRejectionReason: '' });
    } else if (fields.text('panNo', { max: 32 })) {
      const number = fields.text('panNo', { max: 32 }).trim();
      const name = fields.text('panUserName', { max: 128 }).trim();
      if (!validPan(number)) return refuse('Please enter valid PAN number.');
      if (!name) return refuse('Please enter valid name.');
      const front = this.photo_(req, fields.text('panImg', big));
      if (!front) return refuse('Please upload your PAN card as a PNG picture');
      Object.assign(kyc, { panCard_no: number, panUserName: name, pan_img: front, is_panVerified: 'Pending', panRejectionReason: '' });
    } else {
      return refuse('Please enter your bank or document details');
    }
    this.store_.changed();
    this.log_.info('kyc', `user ${user.userId} submitted KYC details`);
    return { status: true, success: '1', message: 'KYC details submitted successfully' };
  }

  image({ params }) {
    const data = this.store_.state.images[params.name];
    if (!data) throw new BadRequest('Picture not found', 404);
    return Reply.png(Buffer.from(data, 'base64'));
  }

  paytmWithdraw({ fields }) {
    const user = this.store_.user(fields.text('userId', { required: true }));
    const mobile = fields.text('userMobileNo').trim();
    if (!MOBILE.test(mobile)) return { status: false, success: '0', msg: 'Please enter valid mobile number which is linked with Paytm.' };
    const outcome = this.withdrawals_.request(user, toPaise(fields.text('withdrawAmount', { required: true })), {
      method: 'paytm', minimum: this.config_.minPaytmWithdraw, details: { mobile },
    });
    return outcome.ok ? { status: true, success: '1', msg: 'Amount withdrawal successfuly.' } : { status: false, success: '0', msg: outcome.message };
  }

  // A request repeated with the same order id (a client retrying after a lost reply) gets the first
  // answer again and is paid once.
  bankWithdraw({ fields }) {
    const user = this.store_.user(fields.text('userId', { required: true }));
    const orderId = fields.text('orderId', { max: 64 });
    const key = user && orderId ? `${user.userId}/${orderId}` : null;
    const seen = key && this.store_.state.bankWithdrawOrders?.[key];
    if (seen) return seen;
    const reply = this.bankWithdrawOnce_(user, fields);
    if (key && reply.success === '1') {
      this.store_.state.bankWithdrawOrders ??= {};
      this.store_.state.bankWithdrawOrders[key] = reply;
      this.store_.changed();
    }
    return reply;
  }

  bankWithdrawOnce_(user, fields) {
    const method = fields.text('paymentType', { required: true });
    const mobile = fields.text('userMobileNo').trim();
    if (method !== 'bank' && method !== 'paytm') return { status: true, success: '3', msg: 'Field "paymentType" must be bank or paytm' };
    if (method === 'paytm' && !MOBILE.test(mobile)) return { status: true, success: '3', msg: 'Please enter valid mobile number' };
    const minimum = method === 'paytm' ? this.config_.minPaytmWithdraw : this.config_.minWithdraw;
    const outcome = this.withdrawals_.request(user, toPaise(fields.text('withdrawAmount', { required: true })), { method, minimum, details: { mobile } });
    if (outcome.ok) return { status: true, success: '1', msg: 'Withdraw request is sent' };
    return { status: true, success: outcome.reason === 'minimum' ? '2' : '3', msg: outcome.message };
  }

  // The UPI page the wallet opens in the browser: /index.php/Register/payupi/ORDER/USER/PACKAGE/AMOUNT.
  upiPage({ params }) {
    const pack = this.store_.state.coinPackages.find((p) => p.CP_ID === params.cpId);
    const user = this.store_.user(params.userId);
    if (!pack || !user || toPaise(params.amount) !== toPaise(pack.CP_AMOUNT)) {
      return Reply.html(page('Payment not possible', '<p>The payment link is not valid.</p>'));
    }
    const action = `/index.php/Register/payupi/${encodeURIComponent(params.order)}/${encodeURIComponent(user.userId)}/${encodeURIComponent(pack.CP_ID)}/${encodeURIComponent(pack.CP_AMOUNT)}/confirm`;
    return Reply.html(page('UPI payment (development)', `<p>${escapeHtml(pack.CP_COINS)} coins for ₹${escapeHtml(pack.CP_AMOUNT)}, player ${escapeHtml(user.name)}.</p><form method="post" action="${escapeHtml(action)}"><button type="submit">Pay ₹${escapeHtml(pack.CP_AMOUNT)}</button></form>`));
  }

  confirmUpi({ params }) {
    const pack = this.store_.state.coinPackages.find((p) => p.CP_ID === params.cpId);
    const user = this.store_.user(params.userId);
    if (!pack || !user || toPaise(params.amount) !== toPaise(pack.CP_AMOUNT)) return Reply.html(page('Payment failed', '<p>The payment link is not valid.</p>'));
    const key = `${user.userId}/${params.order}`;
    const earlier = this.store_.state.payments[key];
    if (earlier && earlier.cpId !== pack.CP_ID) {
      return Reply.html(page('Payment failed', '<p>This order number was already used for another package.</p>'));
    }
    if (!earlier) {
      const coins = toPaise(pack.CP_COINS);
      this.store_.state.payments[key] = { userId: user.userId, cpId: pack.CP_ID, amount: coins, at: Date.now() };
      this.store_.credit(user, coins);
      this.store_.addLedger(user.userId, 'payment', { paymentType: 'upi', status: 'Success', amount: coins });
      this.log_.info('wallet', `payment ${key} credited`);
    }
    return Reply.html(page('Payment successful', '<p>The money is in your wallet. Go back to the game.</p>'));
  }

  registerPayment(host) {
    const t = { token: true };
    host.post('/index.php/Kyc/getKyc', (c) => this.getKyc(c), t);
    host.post('/index.php/Kyc/addKyc', (c) => this.addKyc(c), t);
    host.get('/kyc-images/:name', (c) => this.image(c));
    host.post('/Withdraw/addWithdrawAmount', (c) => this.paytmWithdraw(c), t);
    host.get('/index.php/Register/payupi/:order/:userId/:cpId/:amount', (c) => this.upiPage(c));
    host.post('/index.php/Register/payupi/:order/:userId/:cpId/:amount/confirm', (c) => this.confirmUpi(c));
  }

  registerPayment2(host) {
    host.post('/PhpApis/index.php/Withdraw/addWithdrawAmount', (c) => this.bankWithdraw(c), { token: true });
    host.any(/^\/PhpApis\/Register\/pay(\/.*)?$/, () =>
      Reply.html(page('Payment terms (development)', '<p>Payments on this development server are simulated. No money moves.</p>')));
  }
}

module.exports = { Payments };
