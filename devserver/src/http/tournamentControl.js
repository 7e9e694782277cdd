'use strict';
// Test hooks of the tournament host under /__control/ on the API port, behind the loopback guard
// that Control installs first: create or replace a tournament, and move or freeze the host's clock.
const { BadRequest } = require('./body');

const ROUND_STATUSES = ['Pending', 'Win', 'Lost'];

// Body field -> [tournament key, lowest, highest, whole number only].
const NUMBERS = {
  fee: ['entryFee', 0, 1e7, false],
  prize: ['winningPrice', 0, 1e9, false],
  seats: ['playerLimitInRoom', 2, 4, true],
  limit: ['playerLimitInTournament', 1, 100000, true],
  commission: ['commision', 0, 100, false],
  round: ['currentRound', 1, 64, true],
  startInSeconds: ['startInSeconds', -1e7, 1e7, false],
};

function checkedNumber(raw, name, [, min, max, whole]) {
  const n = typeof raw === 'string' && raw.trim() !== '' ? Number(raw) : raw;
  if (typeof n !== 'number' || !Number.isFinite(n) || n < min || n > max || (whole && !Number.isInteger(n))) {
    throw new BadRequest(`Field "${name}" must be a ${whole ? 'whole ' : ''}number from ${min} to ${max}`);
  }
  return n;
}

function checkedList(fields, name, readItem) {
  const raw = fields.raw(name);
  if (!Array.isArray(raw)) throw new BadRequest(`Field "${name}" must be a list`);
  return raw.map((item, i) => {
    if (!item || typeof item !== 'object') throw new BadRequest(`Field "${name}" item ${i} must be an object`);
    return readItem(item, `${name}[${i}]`);
  });
}

function checkedText(value, name) {
  if (typeof value !== 'string' || value === '' || value.length > 200) throw new BadRequest(`Field "${name}" must be a text`);
  return value;
}

function flag(fields, name) {
  const raw = fields.raw(name);
  if (typeof raw !== 'boolean') throw new BadRequest(`Field "${name}" must be true or false`);
  return raw;
}

// The tournament keys a POST /__control/tournaments body sets.
function tournamentFields(fields) {
  const out = {};
  for (const [name, spec] of Object.entries(NUMBERS)) {
    if (fields.has(name)) out[spec[0]] = checkedNumber(fields.raw(name), name, spec);
  }
  if (fields.has('title')) out.tournamentTitle = checkedText(fields.raw('title'), 'title');
  if (fields.has('gameMode')) {
    const mode = fields.text('gameMode');
    if (mode !== 'Classic' && mode !== 'Quick') throw new BadRequest('Field "gameMode" must be Classic or Quick');
    out.gameMode = mode;
  }
  if (fields.has('ended')) out.ended = flag(fields, 'ended');
  if (fields.has('winners')) {
    out.winners = checkedList(fields, 'winners', (w, at) => ({
      round: checkedNumber(w.round, `${at}.round`, NUMBERS.round), name: checkedText(w.name, `${at}.name`),
    }));
  }
  if (fields.has('registrations')) {
    out.registrations = checkedList(fields, 'registrations', (r, at) => {
      const roundStatus = r.roundStatus ?? 'Pending';
      if (!ROUND_STATUSES.includes(roundStatus)) throw new BadRequest(`Field "${at}.roundStatus" must be one of ${ROUND_STATUSES.join(', ')}`);
      return { userId: checkedText(String(r.userId ?? ''), `${at}.userId`), round: checkedNumber(r.round ?? 1, `${at}.round`, NUMBERS.round), roundStatus };
    });
  }
  return out;
}

class TournamentControl {
  constructor({ tournaments }) {
    this.tournaments_ = tournaments;
  }

  register(host) {
    host.post('/__control/tournaments', ({ fields }) => {
      const id = fields.text('tournamentId', { required: true, max: 64 });
      return { status: true, tournament: this.tournaments_.put(id, tournamentFields(fields)) };
    });
    host.post('/__control/tournament-clock', ({ fields }) => ({
      status: true,
      ...this.tournaments_.setClock({
        freeze: fields.has('freeze') ? flag(fields, 'freeze') : false,
        offsetSeconds: fields.has('offsetSeconds') ? checkedNumber(fields.raw('offsetSeconds'), 'offsetSeconds', NUMBERS.startInSeconds) : 0,
        text: fields.has('text') ? fields.text('text', { max: 200 }) : null,
      }),
    }));
  }
}

module.exports = { TournamentControl };
