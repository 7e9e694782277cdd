'use strict';
// Creating players and the facts about them that several hosts check.

const OTP_LIFETIME_MS = 10 * 60 * 1000;
const RESET_GRANT_MS = 10 * 60 * 1000;

function emptyKyc() {
  return {
    kyc_status: 'Pending',
    adharCard_no: '', adharUserName: '', panCard_no: '', panUserName: '',
    adharFron_img: '', adharBack_img: '', pan_img: '',
    bank_name: '', accno: '', ifsc: '', bank_city: '', acc_holderName: '',
    is_aadharVerified: 'Pending', is_panVerified: 'Pending', is_bankVerified: 'Pending',
    aadharRejectionReason: '', panRejectionReason: '', bankRejectionReason: '',
  };
}

function newUser(userId, fields) {
  return {
    userId,
    name: fields.name,
    mobile: fields.mobile,
    emailId: fields.emailId ?? '',
    socialId: fields.socialId ?? '',
    passwordHash: fields.passwordHash,
    referralCode: `LD${userId}`,
    referredBy: fields.referredBy ?? '',
    deviceId: fields.deviceId ?? '',
    device: fields.device ?? {},
    verified: fields.verified ?? false,
    everVerified: fields.verified ?? false,
    blocked: fields.blocked ?? false,
    mainWallet: fields.mainWallet ?? 0,
    winWallet: fields.winWallet ?? 0,
    bonus: fields.bonus ?? 0,
    referredAmt: 0, // referral earnings not yet moved to the main wallet
    totalWin: 0,
    totalLoss: 0,
    userProfile: '',
    playerProgress: null,
    lastSpinAt: 0,
    otpUntil: 0, // a one-time password was sent and may be used until then
    resetUntil: 0, // a verified one-time password allows a password reset until then
    kyc: emptyKyc(),
    createdAt: Date.now(),
  };
}

function kycApproved(user) {
  return user.kyc.kyc_status.includes('Verified');
}

module.exports = { newUser, emptyKyc, kycApproved, OTP_LIFETIME_MS, RESET_GRANT_MS };
