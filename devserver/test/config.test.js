'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs, ConfigError, DEFAULTS } = require('../src/config');
const { startServer } = require('./helpers');

test('command line: flags, settings file and refusals', () => {
  assert.deepEqual(parseArgs(['--help']), { help: true });
  const { config } = parseArgs(['--api-port', '0', '--eio3', '--no-bots', '--turn-time', '2.5', '--access-token', '', '--spin-minutes', '5']);
  assert.equal(config.apiPort, 0);
  assert.equal(config.eio3, true);
  assert.equal(config.bots, false);
  assert.equal(config.turnSeconds, 2.5);
  assert.equal(config.accessToken, '');
  assert.equal(config.spinWheelMinutes, 5);
  assert.equal(config.tournamentPort, DEFAULTS.tournamentPort);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-'));
  const file = path.join(dir, 'settings.json');
  fs.writeFileSync(file, JSON.stringify({ otp: '4321', botWaitSeconds: 1 }));
  const fromFile = parseArgs(['--settings', file, '--bot-wait', '2']).config;
  assert.equal(fromFile.otp, '4321');
  assert.equal(fromFile.botWaitSeconds, 2, 'flags win over the file');
  for (const [args, content] of [
    [['--nope'], null],
    [['--api-port', 'x'], null],
    [['--api-port', '70000'], null],
    [['--turn-time'], null],
    [['--settings', file], '{"otp": 4321}'],
    [['--settings', file], '{"unknown": 1}'],
    [['--settings', file], 'not json'],
  ]) {
    if (content) fs.writeFileSync(file, content);
    assert.throws(() => parseArgs(args), ConfigError, args.join(' '));
  }
});

test('a state file keeps players across restarts', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-'));
  const stateFile = path.join(dir, 'state.json');
  const first = await startServer({ stateFile });
  const { user } = await first.api('/__control/users', { mobile: '9200000001', password: 'keepme', mainWallet: '42.5' });
  await first.server.stop();
  const text = fs.readFileSync(stateFile, 'utf8');
  assert.ok(!text.includes('keepme'), 'only the password hash is stored');
  const second = await startServer({ stateFile });
  const login = await second.api('/login', { email: '9200000001', password: 'keepme', LoginType: 'phone', deviceId: 'd' });
  assert.equal(login.result.userId, user.userId);
  assert.equal(login.result.mainWallet, '42.5');
  await second.server.stop();
  fs.writeFileSync(stateFile, '{broken');
  await assert.rejects(startServer({ stateFile }), SyntaxError, 'a broken file is not overwritten');
  assert.equal(fs.readFileSync(stateFile, 'utf8'), '{broken');
});
