'use strict';
// The document variant of the KYC form: photos as base64 PNG text, kept and served by address.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, makeUser } = require('./helpers');

const PNG = Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000' + '1f15c4890000000d49444154789c6360f8ffff3f0005fe02fe' + 'a7d5a9a20000000049454e44ae426082', 'hex');

test('KYC documents', async (t) => {
  const ctx = await startServer();
  t.after(() => ctx.server.stop());
  const { request } = ctx;
  const user = await makeUser(ctx, '9876500071');
  const send = (fields) => request('payment', '/index.php/Kyc/addKyc', new URLSearchParams({ userId: user.userId, mobile: user.mobile, ...fields }));
  const photo = PNG.toString('base64');

  await t.test('an Aadhaar with both sides is kept and its photos are served', async () => {
    const reply = await send({ aadharFrontImg: photo, aadharBackImg: photo, aadharUserName: 'Asha Devi', aadharNo: '234567890123' });
    assert.equal(reply.success, '1');
    const { data } = await request('payment', '/index.php/Kyc/getKyc', new URLSearchParams({ userId: user.userId }));
    assert.equal(data.adharCard_no, '234567890123');
    assert.equal(data.is_aadharVerified, 'Pending');
    for (const address of [data.adharFron_img, data.adharBack_img]) {
      const served = await fetch(address);
      assert.equal(served.headers.get('content-type'), 'image/png');
      assert.deepEqual(Buffer.from(await served.arrayBuffer()), PNG);
    }
  });

  await t.test('a photo that is no PNG, or above 8 MB, is refused with a message', async () => {
    const big = Buffer.concat([PNG, Buffer.alloc(8 * 1024 * 1024)]).toString('base64');
    for (const panImg of [Buffer.from('GIF89a').toString('base64'), big]) {
      const reply = await send({ panImg, panUserName: 'Asha Devi', panNo: 'QWERT9876Z' });
      assert.equal(reply.status, false);
      assert.equal(reply.success, '6');
      assert.match(reply.message, /PAN card as a PNG/);
    }
  });

  await t.test('the form needs the access token', async () => {
    const reply = await request('payment', '/index.php/Kyc/addKyc', new URLSearchParams({ userId: user.userId, panImg: photo, panUserName: 'A', panNo: 'QWERT9876Z' }), { token: null });
    assert.equal(reply.status, false);
    assert.ok(reply.httpStatus >= 400);
  });
});
