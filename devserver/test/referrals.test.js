'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, makeUser } = require('./helpers');

// Polls `check` until it answers something truthy, or fails after `seconds`.
async function eventually(check, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test('a referrer earns for what its referred players do', async (t) => {
  // One turn that runs out ends a seated player's match, so a match settles within a second.
  const ctx = await startServer({ turnSeconds: 0.15, lives: 1, referralPlayGameBonus: 3 });
  t.after(() => ctx.server.stop());
  const { api } = ctx;
  const userOf = async (id) => (await api(`/__control/users/${id}`, undefined, { method: 'GET' })).user;
  const record = async (userId) => (await api('/myReferrRecord', { userId, type: 'All' })).result;

  const referrer = await makeUser(ctx, '9100000301');
  const signUp = async (name, mobile) => {
    await api('/signUp', { name, mobile, referalCode: referrer.referalCode, password: 'abc', deviceId: name });
    return (await api('/OtpVerify', { mobile, otp: '1234' })).userId;
  };
  const player = await signUp('Asha', '9100000302');
  const idle = await signUp('Bala', '9100000303');
  await api('/__control/balance', { userId: player, mainWallet: '50' });

  const before = await record(referrer.userId);
  assert.deepEqual(before.map((r) => [r.referralUser, r.referalAmountRegister, r.referalAmountPlayGame, r.matches]),
    [['Asha', 25, 0, 0], ['Bala', 25, 0, 0]]);

  // Asha plays one match at a public table and runs out of time; Bala plays none.
  await api('/__control/seat', { roomId: 'c2-10', userId: player });
  await eventually(async () => (await userOf(player)).totalLoss === 1, 20, 'the match to settle');

  const after = await record(referrer.userId);
  assert.deepEqual(after.map((r) => [r.referralUser, r.referalAmountRegister, r.referalAmountPlayGame, r.matches]),
    [['Asha', 25, 3, 1], ['Bala', 25, 0, 0]]);
  assert.equal(after[0].singupAmt, 0, 'the referrer itself was made by the hook, with no sign-up bonus');
  // The match bonus is collected with the registration bonuses.
  assert.equal((await userOf(referrer.userId)).referredAmt, String(25 + 25 + 3));
  assert.equal((await userOf(idle)).referredAmt, '0');
});
