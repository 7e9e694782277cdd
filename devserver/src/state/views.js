'use strict';
// Reply shapes of a player that several endpoints share.
const { formatPaise } = require('./money');
const { localSql } = require('./dates');

const ZERO_DATE = '0000-00-00 00:00:00';

function kycStatus(user) {
  return user.kyc.kyc_status;
}

// The "result" object of "/login" and its copies.
function playerResult(user) {
  return {
    userId: user.userId,
    name: user.name,
    emailId: user.emailId,
    socialId: user.socialId,
    mobile: user.mobile,
    referalCode: user.referralCode,
    kycStatus: kycStatus(user),
    mainWallet: formatPaise(user.mainWallet),
    winWallet: formatPaise(user.winWallet),
    bonus: formatPaise(user.bonus),
    availableBalance: formatPaise(user.mainWallet + user.winWallet),
    userProfile: user.userProfile,
    fbimgPath: '',
    totalWin: user.totalWin,
    totalLoss: user.totalLoss,
    referredAmt: formatPaise(user.referredAmt),
    lastSpinDate: user.lastSpinAt ? localSql(user.lastSpinAt) : ZERO_DATE,
  };
}

// A refusal or success of the account endpoints; the Login page reads "response" where present.
function accountReply(ok, message, extra = {}) {
  return { status: ok, success: ok ? 1 : 0, message, response: message, ...extra };
}

module.exports = { playerResult, accountReply, kycStatus };
