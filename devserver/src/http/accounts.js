'use strict';
// Account endpoints of the API host: sign-up, OTP, login with device binding, device move,
// profile, passwords, name and picture, progress and the referral credit.
const crypto = require('node:crypto');
const { Reply } = require('./Host');
const { BadRequest } = require('./body');
const { hashPassword, verifyPassword } = require('../state/passwords');
const { newUser, OTP_LIFETIME_MS, RESET_GRANT_MS } = require('../state/users');
const { playerResult, accountReply } = require('../state/views');
const { maskMobile } = require('../log');

const MOBILE = /^\d{10}$/;
const MIN_PASSWORD = 3;
const MAX_NAME = 64;
const MAX_PICTURE_BYTES = 2 * 1024 * 1024;
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const OTP_SENT = 'OTP is sent on your mobile number, Please verify OTP';

function sameText(a, b) {
  const x = crypto.createHash('sha256').update(String(a)).digest();
  const y = crypto.createHash('sha256').update(String(b)).digest();
  return crypto.timingSafeEqual(x, y);
}

function deviceInfo(fields) {
  const info = {};
  for (const key of ['deviceName', 'deviceOs', 'deviceRam', 'deviceModel', 'deviceProcessor']) info[key] = fields.text(key, { max: 256 });
  return info;
}

class Accounts {
  constructor({ store, log, config }) {
    this.store_ = store;
    this.log_ = log;
    this.config_ = config;
  }

  sendOtp(user) {
    user.otpUntil = Date.now() + OTP_LIFETIME_MS;
    this.store_.changed();
    this.log_.always('otp', `sent to ${maskMobile(user.mobile)}: code ${this.config_.otp}`);
  }

  // The first verification pays the sign-up bonus and books the referrer's bonus for collection.
  onFirstVerification_(user) {
    const { signupBonus, referralBonus } = this.config_;
    const bonus = Math.round(signupBonus * 100);
    this.store_.credit(user, bonus);
    this.store_.addLedger(user.userId, 'credit', {
      fromUserId: 0, toUserId: Number(user.userId), referalAmount: bonus, referalAmountBy: 'Signup', amount: bonus, netamt: bonus,
    });
    this.store_.bookReferralEarning(user, 'referralEarnings', Math.round(referralBonus * 100));
  }

  async signUp({ fields }) {
    const name = fields.text('name', { max: 64 }).trim();
    const mobile = fields.text('mobile', { max: 32 }).trim();
    const password = fields.text('password', { max: 128 });
    const code = fields.text('referalCode', { max: 64 }).trim();
    if (!name) return accountReply(false, 'Please enter user name');
    if (!MOBILE.test(mobile)) return accountReply(false, 'Mobile no should be atleast of 10 numbers');
    if (password.length < MIN_PASSWORD) return accountReply(false, 'Password length should be atleast of 3 characters');
    const existing = this.store_.userByMobile(mobile);
    if (existing) return accountReply(false, existing.blocked ? 'User is blocked by admin' : 'Mobile already exist');
    const referrer = this.store_.userByReferralCode(code);
    const user = newUser(this.store_.nextUserId(), {
      name, mobile, passwordHash: await hashPassword(password, this.config_.scryptCost),
      referredBy: referrer ? referrer.userId : '', device: deviceInfo(fields),
    });
    this.store_.state.users[user.userId] = user;
    this.sendOtp(user);
    return accountReply(true, 'User Registered Successfully', { result: playerResult(user) });
  }

  // Checks the login name and password; answers the refusal text, or null when they match.
  async checkCredentials_(user, password) {
    if (!user) return 'Data not found';
    if (!user.passwordHash || !(await verifyPassword(password, user.passwordHash))) return 'Incorrect email or password';
    if (user.blocked) return 'User is blocked by admin';
    return null;
  }

  async login({ fields }) {
    const user = this.store_.userByLogin(fields.text('email', { max: 128 }).trim());
    const password = fields.text('password', { max: 128 });
    const deviceId = fields.text('deviceId', { max: 256 });
    fields.text('LoginType', { max: 32 });
    const refusal = await this.checkCredentials_(user, password);
    if (refusal) return accountReply(false, refusal);
    if (!user.verified) return accountReply(false, 'User Not Verified');
    if (user.deviceId && user.deviceId !== deviceId) return accountReply(false, 'Device Id not matched');
    if (!user.deviceId) {
      user.deviceId = deviceId;
      this.store_.changed();
    }
    return accountReply(true, 'Login successfully', { result: playerResult(user) });
  }

  async updateDevice({ fields }) {
    const user = this.store_.userByLogin(fields.text('email', { max: 128 }).trim());
    const refusal = await this.checkCredentials_(user, fields.text('password', { max: 128 }));
    if (refusal) return accountReply(false, refusal);
    user.deviceId = fields.text('deviceId', { required: true, max: 256 });
    user.device = deviceInfo(fields);
    this.store_.changed();
    this.log_.info('account', `user ${user.userId} moved to a new device`);
    return accountReply(true, 'Device Id updated successfully', { result: playerResult(user) });
  }

  otpVerify({ fields }) {
    const user = this.store_.userByMobile(fields.text('mobile', { required: true, max: 32 }).trim());
    const otp = fields.text('otp', { required: true, max: 16 });
    if (!user) return accountReply(false, 'Invalid User');
    if (user.otpUntil < Date.now()) return accountReply(false, 'OTP expired, please resend OTP');
    if (!sameText(otp, this.config_.otp)) return accountReply(false, 'Invalid OTP');
    user.otpUntil = 0;
    user.verified = true;
    user.resetUntil = Date.now() + RESET_GRANT_MS;
    if (!user.everVerified) {
      user.everVerified = true;
      this.onFirstVerification_(user);
    }
    this.store_.changed();
    return accountReply(true, 'Otp Verified successfully', { userId: user.userId, result: { userId: user.userId } });
  }

  resendOtp({ fields }) {
    const user = this.store_.userByMobile(fields.text('mobile', { required: true, max: 32 }).trim());
    if (!user) return accountReply(false, 'Invalid User');
    this.sendOtp(user);
    return accountReply(true, OTP_SENT);
  }

  sendotp({ fields }) {
    const user = this.store_.user(fields.text('userId', { required: true }));
    if (!user || user.mobile !== fields.text('mobile', { required: true }).trim()) return accountReply(false, 'Invalid User');
    this.sendOtp(user);
    return accountReply(true, OTP_SENT);
  }

  updateProfile({ fields }) {
    const user = this.store_.user(fields.text('userId', { required: true }));
    if (!user) return accountReply(false, 'Invalid User');
    const name = fields.text('name', { max: 64 }).trim();
    const email = fields.text('email', { max: 128 }).trim();
    const mobile = fields.text('mobile', { max: 32 }).trim();
    fields.text('country_name', { max: 64 });
    if (mobile && mobile !== user.mobile) {
      if (!MOBILE.test(mobile)) return accountReply(false, 'Please enter valid mobile number');
      if (this.store_.userByMobile(mobile)) return accountReply(false, 'Mobile already exist');
      user.mobile = mobile;
      user.verified = false; // a new number is verified again before the next login
      this.sendOtp(user);
    }
    if (name) user.name = name;
    if (email) user.emailId = email;
    this.store_.changed();
    return accountReply(true, 'Profile updated successfully', { result: playerResult(user) });
  }

  async changePassword({ fields }) {
    const user = this.store_.user(fields.text('userId', { required: true }));
    const oldPassword = fields.text('oldPassword', { max: 128 });
    const newPassword = fields.text('newPassword', { max: 128 });
    if (!user) return accountReply(false, 'Invalid User');
    if (newPassword.length < MIN_PASSWORD) return accountReply(false, 'New password must contains atleast 3 characters');
    if (newPassword !== fields.text('confirmPassword', { max: 128 })) return accountReply(false, 'Password does not match');
    if (!(await verifyPassword(oldPassword, user.passwordHash))) return accountReply(false, 'Old password is incorrect');
    user.passwordHash = await hashPassword(newPassword, this.config_.scryptCost);
    this.store_.changed();
    return accountReply(true, 'Password changed successfully');
  }

  // The reset names the player only by id, so it is allowed just after that player verified an OTP.
  async changePasswordv1({ fields }) {
    const user = this.store_.user(fields.text('user_id', { required: true }));
    const newPassword = fields.text('newPassword', { max: 128 });
    if (!user) return accountReply(false, 'Invalid User');
    if (user.resetUntil < Date.now()) return accountReply(false, 'Please verify the OTP sent to your mobile number first');
    if (newPassword.length < MIN_PASSWORD) return accountReply(false, 'Password must contains at least 3 characters.');
    if (newPassword !== fields.text('confirmPassword', { max: 128 })) return accountReply(false, 'Password not match');
    user.passwordHash = await hashPassword(newPassword, this.config_.scryptCost);
    user.resetUntil = 0;
    this.store_.changed();
    return accountReply(true, 'Password updated successfully.');
  }

  updateName({ fields }) {
    const user = this.store_.user(fields.text('user_id', { required: true }));
    const name = fields.text('name', { max: 4096 }).trim();
    if (!user) return accountReply(false, 'Invalid User');
    if (!name) return accountReply(false, 'Please Enter A Valid Name');
    if (name.length > MAX_NAME) return accountReply(false, `Name must not be longer than ${MAX_NAME} characters`);
    user.name = name;
    this.store_.changed();
    return accountReply(true, 'Name updated successfully');
  }

  updateImage({ req, fields }) {
    const user = this.store_.user(fields.text('userid', { required: true }));
    const file = fields.file('file');
    if (!user) return { msg: 'Invalid User', data: '' };
    if (!file) throw new BadRequest('Missing file "file"');
    if (file.data.length > MAX_PICTURE_BYTES) return { msg: 'File is too large', data: '' };
    if (!file.data.subarray(0, 8).equals(PNG_SIGNATURE)) return { msg: 'Only PNG pictures are accepted', data: '' };
    const name = `u${user.userId}-${Date.now()}.png`;
    this.store_.state.images[name] = file.data.toString('base64');
    user.userProfile = `http://${req.headers.host}/images/${name}`;
    this.store_.changed();
    return { msg: 'file saved successfully', data: user.userProfile };
  }

  image({ params }) {
    const data = this.store_.state.images[params.name];
    if (!data) throw new BadRequest('Picture not found', 404);
    return Reply.png(Buffer.from(data, 'base64'));
  }

  getPlayerProgress({ fields }) {
    const user = this.store_.user(fields.text('userId'));
    if (!user) return { status: false, success: '0', message: 'Invalid User' };
    return { status: true, success: '1', message: 'Player progress', result: { userId: user.userId, playerProgress: user.playerProgress } };
  }

  updatePlayerProgress({ fields }) {
    const user = this.store_.user(fields.text('userId', { required: true }));
    const progress = fields.text('playerProgress', { required: true, max: 64 * 1024 });
    try {
      JSON.parse(progress);
    } catch {
      throw new BadRequest('Field "playerProgress" must hold JSON text');
    }
    if (!user) return { status: false, success: '0', message: 'Invalid User' };
    user.playerProgress = progress;
    this.store_.changed();
    return { status: true, success: '1', message: 'Player progress updated' };
  }

  referralCount({ fields }) {
    const userId = fields.text('userId');
    const count = Object.values(this.store_.state.users).filter((u) => userId && u.referredBy === userId).length;
    return { status: true, success: 1, referal_count: count };
  }

  updateReferToBalance({ fields }) {
    const user = this.store_.user(fields.text('userId'));
    if (!user) return accountReply(false, 'Invalid User');
    if (user.referredAmt <= 0) return accountReply(false, 'No referral amount to add');
    const amount = user.referredAmt;
    user.referredAmt = 0;
    this.store_.credit(user, amount);
    this.store_.addLedger(user.userId, 'credit', {
      fromUserId: 0, toUserId: Number(user.userId), referalAmount: amount, referalAmountBy: 'Referral', amount, netamt: amount,
    });
    return accountReply(true, 'Refer balance updated', { amount: this.store_.money(amount) });
  }

  register(api) {
    const t = { token: true };
    api.post('/signUp', (c) => this.signUp(c), t);
    api.post('/login', (c) => this.login(c), t);
    api.post('/OtpVerify', (c) => this.otpVerify(c), t);
    api.post('/resendOtp', (c) => this.resendOtp(c)); // also posted directly, without the token
    api.post('/sendotp', (c) => this.sendotp(c));
    api.post('/updateDevice', (c) => this.updateDevice(c), t);
    api.post('/updateProfile', (c) => this.updateProfile(c), t);
    api.post('/changePassword', (c) => this.changePassword(c), t);
    api.post('/changePasswordv1', (c) => this.changePasswordv1(c));
    api.post('/updateName', (c) => this.updateName(c), t);
    api.post('/updateimage', (c) => this.updateImage(c), t);
    api.get('/images/:name', (c) => this.image(c));
    api.post('/getplayerProgress', (c) => this.getPlayerProgress(c), t);
    api.post('/updateplayerProgress', (c) => this.updatePlayerProgress(c), t);
    api.post('/referall_count', (c) => this.referralCount(c));
    api.post('/updateReferToBalance', (c) => this.updateReferToBalance(c), t);
  }
}

module.exports = { Accounts, MOBILE };
