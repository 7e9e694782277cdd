'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, makeUser } = require('./helpers');

const DEVICE = { deviceName: 'pc', deviceOs: 'Linux', deviceRam: '8000', deviceModel: 'pc', deviceProcessor: 'x86' };

test('REST hosts', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const { api, request } = ctx;

  await t.test('bad bodies get a JSON error and never stop the server', async () => {
    const cases = [
      ['api', '/signUp', 'not json'],
      ['api', '/login', '[1,2]'],
      ['api', '/login', { email: { nested: true }, password: 'x' }],
      ['api', '/OtpVerify', { mobile: '9000000000' }],
      ['api', '/updateProfile', {}],
      ['api', '/changePassword', { userId: ['1001'] }],
      ['api', '/updateplayerProgress', { userId: '1001', playerProgress: '{broken' }],
      ['api', '/getGameHistory', { userId: null }],
      ['api', '/transferamount', new URLSearchParams({ userId: '1001' })],
      ['api', '/withdraw', new URLSearchParams({ amount: '200' })],
      ['api', '/leaderboard?duration=year', undefined],
      ['tournament', '/tournamentRegistration', '{"userId": "1001", '],
      ['payment', '/index.php/Kyc/getKyc', 'userId=1001'],
      ['payment2', '/PhpApis/index.php/Withdraw/addWithdrawAmount', { userId: 5 }],
    ];
    for (const [role, path, body] of cases) {
      const method = path.startsWith('/leaderboard') ? 'GET' : 'POST';
      const reply = await request(role, path, body, { method });
      assert.ok(reply.httpStatus >= 400 && reply.httpStatus < 500, `${path} status ${reply.httpStatus}`);
      assert.equal(reply.status, false, path);
      assert.equal(typeof reply.message, 'string', path);
    }
    const broken = await request('api', '/updateimage', '--x\r\nnothing', { headers: { 'content-type': 'multipart/form-data; boundary=x' } });
    assert.equal(broken.httpStatus, 400);
    const unknown = await api('/noSuchThing', {});
    assert.equal(unknown.httpStatus, 404);
    assert.equal((await api('/getSettings', {})).status, true); // still serving
  });

  await t.test('the access token is checked where the client sends it', async () => {
    assert.equal((await api('/getSettings', {}, { token: 'wrong' })).httpStatus, 401);
    assert.equal((await api('/getSettings', {}, { token: '' })).httpStatus, 401);
    assert.equal((await api('/getsociallink', undefined, { token: '', method: 'GET' })).status, true);
  });

  await t.test('sign-up, OTP and login with device binding', async () => {
    const mobile = '9876500001';
    const signUp = await api('/signUp', { name: 'Ravi', mobile, referalCode: null, password: 'abc', deviceId: 'd1', ...DEVICE });
    assert.equal(signUp.success, 1);
    assert.equal(signUp.message, 'User Registered Successfully');
    assert.ok(ctx.lines.some((l) => l.includes('otp') && l.includes('1234') && l.includes('98******01')));
    assert.ok(!ctx.lines.some((l) => l.includes(mobile)), 'the log masks mobile numbers');
    assert.equal((await api('/signUp', { name: 'Ravi', mobile, password: 'abc' })).message, 'Mobile already exist');
    const login = { email: mobile, password: 'abc', LoginType: 'phone', deviceId: 'd1' };
    assert.equal((await api('/login', login)).message, 'User Not Verified');
    assert.equal((await api('/OtpVerify', { mobile, otp: '9999' })).message, 'Invalid OTP');
    assert.match((await api('/OtpVerify', { mobile, otp: '1234' })).message, /Otp Verified successfully/);
    const ok = await api('/login', login);
    assert.equal(ok.status, true);
    assert.equal(ok.result.mainWallet, '10'); // sign-up bonus
    assert.equal((await api('/login', { ...login, password: 'abd' })).message, 'Incorrect email or password');
    assert.equal((await api('/login', { ...login, deviceId: 'd2' })).message, 'Device Id not matched');
    const move = await api('/updateDevice', { ...login, deviceId: 'd2', ...DEVICE });
    assert.equal(move.message, 'Device Id updated successfully');
    assert.equal((await api('/login', { ...login, deviceId: 'd2' })).status, true);
    await api('/__control/user', { userId: ok.result.userId, blocked: true });
    assert.equal((await api('/login', { ...login, deviceId: 'd2' })).message, 'User is blocked by admin');
  });

  await t.test('password reset needs a verified OTP first', async () => {
    const user = await makeUser(ctx, '9876500002');
    const form = (o) => new URLSearchParams(o);
    const change = { user_id: user.userId, newPassword: 'newpass', confirmPassword: 'newpass' };
    assert.equal((await api('/changePasswordv1', form(change), { token: '' })).success, 0);
    assert.equal((await api('/resendOtp', { mobile: user.mobile })).success, 1);
    assert.equal((await api('/OtpVerify', { mobile: user.mobile, otp: '1234' })).userId, user.userId);
    assert.equal((await api('/changePasswordv1', form(change), { token: '' })).message, 'Password updated successfully.');
    assert.equal((await api('/changePasswordv1', form(change), { token: '' })).success, 0, 'the grant is used up');
    assert.equal((await api('/login', { email: user.mobile, password: 'newpass', LoginType: 'phone', deviceId: 'x' })).status, true);
  });

  await t.test('referral bonus, coupon, spin and transfer', async () => {
    const referrer = await makeUser(ctx, '9876500003', { mainWallet: '100' });
    await api('/signUp', { name: 'Friend', mobile: '9876500004', referalCode: referrer.referalCode, password: 'abc', deviceId: 'f', ...DEVICE });
    const friend = await api('/OtpVerify', { mobile: '9876500004', otp: '1234' });
    const count = await api('/referall_count', new URLSearchParams({ userId: referrer.userId }), { token: '' });
    assert.equal(count.referal_count, 1);
    const login = await api('/login', { email: referrer.mobile, password: 'secret', LoginType: 'phone', deviceId: 'r' });
    assert.equal(login.result.referredAmt, '25');
    assert.equal((await api('/updateReferToBalance', { userId: referrer.userId })).success, 1);
    assert.equal((await api('/updateReferToBalance', { userId: referrer.userId })).success, 0, 'credited once');

    assert.equal((await api('/getCoupons', { userId: referrer.userId, couponCode: 'WELCOME50' })).discount, 50);
    assert.equal((await api('/getCoupons', { userId: referrer.userId, couponCode: 'WELCOME50' })).status, false);

    const spin = (amount) => api('/transferamount', new URLSearchParams({ amount, userId: referrer.userId, name: 'x' }), { token: '' });
    assert.equal((await spin('7')).success, 0, 'not a prize of the wheel');
    assert.equal((await spin('2.5')).success, 1);
    assert.equal((await spin('2.5')).success, 0, 'once per interval');

    const transfer = (recieverId, amount) =>
      api('/transferAmountBitweenUsers', new URLSearchParams({ senderId: referrer.userId, recieverId, amount }), { token: '' });
    const stranger = await makeUser(ctx, '9876500005');
    assert.equal((await transfer(stranger.userId, '10')).success, 0, 'only to referred players');
    assert.equal((await transfer(friend.userId, '100000')).message, 'Insufficient Balance');
    assert.equal((await transfer(friend.userId, '20')).success, 1);
    const after = (await api(`/__control/users/${referrer.userId}`, undefined, { method: 'GET' })).user;
    assert.equal(after.mainWallet, String(100 + 25 + 50 + 2.5 - 20));

    const history = await api('/transition', new URLSearchParams({ userId: referrer.userId }), { token: '' });
    assert.equal(history.success, 1);
    const [, credits, payments, withdrawals] = history.data;
    assert.deepEqual(credits.map((e) => e.referalAmountBy), ['Referral', 'SpinWheel']);
    assert.equal(payments[0].paymentType, 'coupon');
    assert.equal(withdrawals[0].amount, 20);
  });

  await t.test('withdrawals keep their limits', async () => {
    const user = await makeUser(ctx, '9876500006', { winWallet: '300' });
    const bank = (amount) => request('payment2', '/PhpApis/index.php/Withdraw/addWithdrawAmount',
      { userId: user.userId, withdrawAmount: amount, paymentType: 'bank', userMobileNo: user.mobile, orderId: null });
    assert.equal((await bank('150')).msg, 'Your KYC is not completed');
    await api('/__control/kyc', { userId: user.userId, state: 'Verified' });
    const low = await bank('99');
    assert.equal(low.success, '2');
    assert.match(low.msg, /Withdraw amount should be greater than or equal 100/);
    assert.equal((await bank('400')).success, '3');
    assert.equal((await bank('150')).success, '1');
    const once = (orderId) => request('payment2', '/PhpApis/index.php/Withdraw/addWithdrawAmount',
      { userId: user.userId, withdrawAmount: '100', paymentType: 'bank', userMobileNo: user.mobile, orderId });
    assert.equal((await once('Bretry0000001')).success, '1');
    assert.equal((await once('Bretry0000001')).success, '1'); // the same order again: answered, not paid
    const winnings = (await api(`/__control/users/${user.userId}`, undefined, { method: 'GET' })).user.winWallet;
    assert.equal(winnings, '50');
    await api('/__control/balance', { userId: user.userId, winWallet: '150' });
    const paytm = (amount, userMobileNo = '9999999999') =>
      request('payment', '/Withdraw/addWithdrawAmount', { userId: user.userId, withdrawAmount: amount, userMobileNo });
    assert.equal((await paytm('49')).status, false);
    assert.equal((await paytm('60', '123')).status, false);
    assert.equal((await paytm('60')).success, '1');
    const left = (await api(`/__control/users/${user.userId}`, undefined, { method: 'GET' })).user;
    assert.equal(left.winWallet, '90');
  });

  await t.test('KYC: details need a verified mobile, states come from the hook', async () => {
    const user = await makeUser(ctx, '9876500007', { verified: false });
    const bankForm = new URLSearchParams({ userId: user.userId, mobile: user.mobile, panNo: '', aadharNo: '', accHolderName: 'Ravi Kumar', accno: '12345678', ifsc: 'SBIN0001', bankName: 'SBI', bankCity: 'Pune' });
    assert.equal((await request('payment', '/index.php/Kyc/addKyc', bankForm)).success, '6');
    await api('/__control/user', { userId: user.userId, verified: true });
    assert.equal((await request('payment', '/index.php/Kyc/addKyc', bankForm)).success, '1');
    const fetched = await request('payment', '/index.php/Kyc/getKyc', new URLSearchParams({ userId: user.userId }));
    assert.equal(fetched.data.is_bankVerified, 'Pending');
    assert.equal(fetched.data.is_mobileVerified, 'Yes');
    await api('/__control/kyc', { userId: user.userId, is_bankVerified: 'Rejected', bankRejectionReason: 'Name differs' });
    const again = await request('payment', '/index.php/Kyc/getKyc', { userId: user.userId });
    assert.equal(again.data.is_bankVerified, 'Rejected');
    assert.equal((await api('/__control/kyc', { userId: user.userId, state: 'Approved' })).httpStatus, 400);
  });

  await t.test('KYC: document photos are kept under random names', async () => {
    const user = await makeUser(ctx, '9876500017');
    const photo = 'iVBORw0KGgoAAAANSUhEUgAAAAgAAAAFCAIAAAD38zoCAAAAEUlEQVR4nGOI6rmDFTHQQQIAF7RGUXqxr7oAAAAASUVORK5CYII=';
    const sent = await request('payment', '/index.php/Kyc/addKyc', new URLSearchParams({
      userId: user.userId, aadharNo: '482915736204', aadharUserName: 'Meera', aadharFrontImg: photo, aadharBackImg: photo }));
    assert.equal(sent.success, '1');
    const { data } = await request('payment', '/index.php/Kyc/getKyc', new URLSearchParams({ userId: user.userId }));
    const names = [data.adharFron_img, data.adharBack_img].map((address) => new URL(address).pathname);
    for (const name of names) assert.match(name, /^\/kyc-images\/kyc-[0-9a-f]{32}\.png$/);
    assert.notEqual(names[0], names[1]);
    const picture = await fetch(data.adharFron_img);
    assert.equal(picture.status, 200);
    assert.equal(picture.headers.get('content-type'), 'image/png');
  });

  await t.test('tournament host: clock text and registration', async () => {
    const clock = await request('tournament', '/getCurrentTime', {}, { raw: true });
    assert.match(clock.text, /^\d{1,2}\/\d{1,2}\/\d{4}, \d{1,2}:\d{2}:\d{2} (AM|PM)$/);
    const list = await request('tournament', '/getTournaments', {});
    assert.equal(list.success, '1');
    assert.equal(list.getData.find((x) => x.tournamentId === '3').roundTimer, 'End');
    const user = await makeUser(ctx, '9876500008', { mainWallet: '15' });
    const reg = { userId: user.userId, tournamentId: '1' };
    const first = await request('tournament', '/tournamentRegistration', reg);
    assert.equal(first.message, 'Registration Success');
    assert.equal(first.coins, '5');
    assert.equal((await request('tournament', '/tournamentRegistration', reg)).success, '0');
    assert.equal((await request('tournament', '/tournamentUnRegistration', reg)).coins, '15');
    await api('/__control/tournament', { tournamentId: '1', startInSeconds: 300 });
    assert.equal((await request('tournament', '/tournamentRegistration', reg)).message, 'Registrations are closed');
  });

  await t.test('pages are plain HTML and escape what they show', async () => {
    const user = await makeUser(ctx, '9876500009', { name: '<b>Evil</b>' });
    const page = await request('payment', `/index.php/Register/payupi/12345/${user.userId}/1/100`, undefined, { raw: true, method: 'GET' });
    assert.match(page.type, /text\/html/);
    assert.ok(page.text.includes('&lt;b&gt;Evil&lt;/b&gt;') && !page.text.includes('<b>Evil'));
    const confirm = `/index.php/Register/payupi/12345/${user.userId}/1/100/confirm`;
    await request('payment', confirm, '', { raw: true });
    await request('payment', confirm, '', { raw: true }); // paid once per order
    const after = (await api(`/__control/users/${user.userId}`, undefined, { method: 'GET' })).user;
    assert.equal(after.mainWallet, '600');
    const other = await request('payment', `/index.php/Register/payupi/12345/${user.userId}/2/250/confirm`, '', { raw: true });
    assert.match(other.text, /Payment failed/);
    const unchanged = (await api(`/__control/users/${user.userId}`, undefined, { method: 'GET' })).user;
    assert.equal(unchanged.mainWallet, '600');
    const terms = await request('payment2', '/PhpApis/Register/pay///false', undefined, { raw: true, method: 'GET' });
    assert.match(terms.type, /text\/html/);
  });
});

test('the spin interval, the win and loss totals, and the direct routes with the token', async (t) => {
  const ctx = await startServer({ spinWheelMinutes: 30 });
  t.after(() => ctx.server.stop());
  const { api } = ctx;
  const form = (o) => new URLSearchParams(o);

  await t.test('"/getSettings" reports the interval and "/transferamount" keeps to it', async () => {
    const user = await makeUser(ctx, '9876500010');
    assert.deepEqual((await api('/getSettings', {})).result, [{ spinWheelTimer: 30 }]);
    const spin = () => api('/transferamount', form({ amount: '1', userId: user.userId, name: 'x' }));
    assert.equal((await spin()).success, 1);
    assert.equal((await spin()).success, 0);
    await api('/__control/user', { userId: user.userId, lastSpinAgoSeconds: 29 * 60 });
    assert.equal((await spin()).success, 0, 'the interval has not passed');
    await api('/__control/user', { userId: user.userId, lastSpinAgoSeconds: 30 * 60 + 1 });
    assert.equal((await spin()).success, 1);
  });

  await t.test('"/login" reports the totals the hook sets', async () => {
    const user = await makeUser(ctx, '9876500011');
    assert.equal((await api('/__control/user', { userId: user.userId, totalWin: 7, totalLoss: '3' })).status, true);
    const login = await api('/login', { email: user.mobile, password: 'secret', LoginType: 'phone', deviceId: 'd' });
    assert.deepEqual([login.result.totalWin, login.result.totalLoss], [7, 3]);
    for (const totalWin of [-1, 1.5, 'many']) assert.equal((await api('/__control/user', { userId: user.userId, totalWin })).httpStatus, 400);
  });

  await t.test('the routes the client posts directly also take the access token', async () => {
    const sender = await makeUser(ctx, '9876500012', { mainWallet: '100', winWallet: '300' });
    const receiver = await makeUser(ctx, '9876500013', { referalCode: sender.referalCode });
    await api('/__control/kyc', { userId: sender.userId, state: 'Verified' });
    await api('/resendOtp', { mobile: sender.mobile });
    await api('/OtpVerify', { mobile: sender.mobile, otp: '1234' });
    const picture = new FormData();
    picture.append('userid', sender.userId);
    picture.append('file', new Blob([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0])], { type: 'image/png' }), 'file.png');
    const cases = [
      ['/transferamount', form({ amount: '1', userId: sender.userId, name: 'x' }), (r) => r.success === 1],
      ['/updateName', form({ user_id: sender.userId, name: 'Asha' }), (r) => r.success === 1],
      ['/updateimage', picture, (r) => r.msg === 'file saved successfully'],
      ['/changePasswordv1', form({ user_id: sender.userId, newPassword: 'newpass', confirmPassword: 'newpass' }), (r) => r.success === 1],
      ['/withdraw', form({ user_id: sender.userId, type: 'upi', upi_id: 'asha@bank', bank_account_no: '', bank_ifsc_code: '', bank_account_name: '', amount: '200' }), (r) => r.success === 1],
      ['/transferAmountBitweenUsers', form({ senderId: sender.userId, recieverId: receiver.userId, amount: '20' }), (r) => r.success === 1],
    ];
    await api('/__control/requests/clear', {});
    for (const [path, body, accepted] of cases) {
      const reply = await api(path, body); // the helper sends the token
      assert.ok(accepted(reply), `${path}: ${JSON.stringify(reply)}`);
    }
    const recorded = (await api('/__control/requests', undefined, { method: 'GET' })).requests;
    assert.deepEqual(recorded.map((r) => [r.path, r.tokenMatched]), cases.map(([path]) => [path, true]));
  });
});
