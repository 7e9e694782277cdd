'use strict';
// Settings of the dev server: defaults, an optional JSON settings file and command-line flags, in
// that order of precedence. Every timer is a setting so tests can run the match at high speed.
const fs = require('node:fs');

const DEFAULTS = Object.freeze({
  host: '127.0.0.1',
  apiPort: 3001,
  tournamentPort: 3002,
  paymentPort: 3003,
  payment2Port: 3004,
  eio3: false,
  otp: '1234', // the development one-time password, printed in the log whenever one is "sent"
  accessToken: 'ludo-dev-token', // expected in "x-access-token"; the empty text disables the check
  stateFile: '', // load at start, save on change; empty = memory only
  botWaitSeconds: 10, // time a public table waits for people before bots take the free seats
  privateWaitSeconds: 300, // time a private room waits for its players
  turnSeconds: 20, // seconds a player has to roll and move
  botRollSeconds: 1.0, // pause before a bot rolls
  botMoveSeconds: 0.8, // pause between a bot's roll and its move
  stepSeconds: 0.25, // time the client needs per square of a move (the next turn waits for it)
  turnGapSeconds: 0.6, // pause after a move before the next turn starts
  lives: 3, // lives of a player; one is lost on each turn that times out
  bots: true, // fill public and tournament tables with bots after the wait
  botWinner: false, // sent to players as "isBotWinner"
  spinWheelMinutes: 1440, // interval of the daily spin that "/getSettings" reports and "/transferamount" enforces
  tournamentRoundGapSeconds: 900, // pause between the end of a round and the start of the next
  tournamentJoinSeconds: 120, // how long after a round's start players may join it
  minWithdraw: 100,
  maxWithdraw: 10000,
  minPaytmWithdraw: 50,
  signupBonus: 10,
  referralBonus: 25,
  referralPlayGameBonus: 2, // rupees a referrer earns for each settled online match a referred player plays
  scryptCost: 16384,
  quiet: false, // no request log lines (benchmarks)
});

const FLAGS = [
  ['--host ADDR', 'host', 'string', 'address to listen on'],
  ['--api-port N', 'apiPort', 'port', 'API host port (0 = any free port)'],
  ['--tournament-port N', 'tournamentPort', 'port', 'tournament host and match server port'],
  ['--payment-port N', 'paymentPort', 'port', 'payment and KYC host port'],
  ['--payment2-port N', 'payment2Port', 'port', 'second payment host port'],
  ['--eio3', 'eio3', 'flag', 'also accept Engine.IO 3 (Socket.IO 2) clients'],
  ['--otp CODE', 'otp', 'string', 'the development one-time password'],
  ['--access-token TEXT', 'accessToken', 'string', 'expected "x-access-token" ("" = no check)'],
  ['--state FILE', 'stateFile', 'string', 'keep the state in this JSON file'],
  ['--bot-wait S', 'botWaitSeconds', 'number', 'seconds before bots fill a public table'],
  ['--private-wait S', 'privateWaitSeconds', 'number', 'seconds a private room waits for players'],
  ['--turn-time S', 'turnSeconds', 'number', 'seconds per turn'],
  ['--bot-roll S', 'botRollSeconds', 'number', 'bot pause before rolling'],
  ['--bot-move S', 'botMoveSeconds', 'number', 'bot pause before moving'],
  ['--step-time S', 'stepSeconds', 'number', 'client animation time per square'],
  ['--turn-gap S', 'turnGapSeconds', 'number', 'pause between a move and the next turn'],
  ['--lives N', 'lives', 'number', 'lives per player'],
  ['--no-bots', 'bots', 'off', 'never seat bots'],
  ['--bot-winner', 'botWinner', 'flag', 'tell players "isBotWinner" Yes'],
  ['--spin-minutes N', 'spinWheelMinutes', 'number', 'minutes between two spins of the wheel'],
  ['--round-gap S', 'tournamentRoundGapSeconds', 'number', 'seconds between tournament rounds'],
  ['--scrypt-cost N', 'scryptCost', 'number', 'scrypt cost parameter (power of two)'],
  ['--quiet', 'quiet', 'flag', 'no log lines per request and event'],
  ['--settings FILE', null, 'file', 'JSON file with any of the settings above (camelCase keys)'],
];

function helpText() {
  const lines = FLAGS.map(([flag, key, kind, desc]) => {
    // A switch-off flag's default is the setting it turns off, not a value of the flag.
    const shown = kind !== 'off' && key && DEFAULTS[key] !== undefined;
    const def = shown ? ` (default ${JSON.stringify(DEFAULTS[key])})` : '';
    return `  ${flag.padEnd(22)} ${desc}${def}`;
  });
  return [
    'Usage: node devserver [options]',
    '',
    'Local stand-in for the game servers: REST on four ports, the Socket.IO match server on the',
    'tournament port, and test hooks under /__control/ on the API port (loopback only).',
    'On start it prints: devserver listening api=PORT tournament=PORT payment=PORT payment2=PORT',
    '',
    'Options:',
    ...lines,
    '  --help                 show this text',
  ].join('\n');
}

class ConfigError extends Error {}

function convert(kind, flag, raw) {
  if (kind === 'string') return raw;
  const n = Number(raw);
  if (raw === undefined || raw === '' || !Number.isFinite(n)) throw new ConfigError(`${flag} needs a number`);
  if (kind === 'port' && (!Number.isInteger(n) || n < 0 || n > 65535)) throw new ConfigError(`${flag} needs a port`);
  if (n < 0) throw new ConfigError(`${flag} must not be negative`);
  return n;
}

function checkFileSettings(obj) {
  if (!obj || typeof obj !== 'object' || Array.isArray(obj)) throw new ConfigError('settings file must hold a JSON object');
  for (const [key, value] of Object.entries(obj)) {
    if (!(key in DEFAULTS)) throw new ConfigError(`unknown setting "${key}"`);
    if (typeof value !== typeof DEFAULTS[key]) throw new ConfigError(`setting "${key}" must be a ${typeof DEFAULTS[key]}`);
  }
  return obj;
}

// Returns { help: true } or { config }; throws ConfigError on bad input.
function parseArgs(argv, overrides = {}) {
  const fromFlags = {};
  let fromFile = {};
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (arg === '--help' || arg === '-h') return { help: true };
    const spec = FLAGS.find(([flag]) => flag.split(' ')[0] === arg);
    if (!spec) throw new ConfigError(`unknown option ${arg}`);
    const [flag, key, kind] = spec;
    if (kind === 'flag') fromFlags[key] = true;
    else if (kind === 'off') fromFlags[key] = false;
    else if (kind === 'file') {
      const file = argv[++i];
      if (!file) throw new ConfigError('--settings needs a file');
      let text;
      try {
        text = fs.readFileSync(file, 'utf8');
      } catch (err) {
        throw new ConfigError(`cannot read ${file}: ${err.message}`);
      }
      try {
        fromFile = JSON.parse(text);
      } catch (err) {
        throw new ConfigError(`${file} is not JSON: ${err.message}`);
      }
      checkFileSettings(fromFile);
    } else fromFlags[key] = convert(kind, flag.split(' ')[0], argv[++i]);
  }
  return { config: makeConfig({ ...fromFile, ...fromFlags, ...overrides }) };
}

function makeConfig(values = {}) {
  return Object.freeze({ ...DEFAULTS, ...values });
}

module.exports = { DEFAULTS, parseArgs, makeConfig, helpText, ConfigError };
