'use strict';
// The board rules, identical to the client's so that both agree on every position.
//
// Positions are relative to a player's own path: 0 yard, 1..51 ring, 52..56 home column, 57 home.
// Player k of a table's list starts at ring offset (-13k mod 52) on a 3- or 4-player table and
// 26k on a 2-player table, which is where the client seats them around the local player.

const HOME = 57;
const LAST_RING = 51;
const RING_SIZE = 52;
const SAFE_SQUARES = new Set([1, 9, 14, 22, 27, 35, 40, 48]);

function offsetsFor(playerCount) {
  if (playerCount === 2) return [0, 26];
  return Array.from({ length: playerCount }, (_, k) => (RING_SIZE - 13 * k) % RING_SIZE);
}

function globalPos(pos, offset) {
  if (pos < 1 || pos > LAST_RING) return -1;
  return ((pos + offset - 1) % RING_SIZE) + 1;
}

function isSafe(pos) {
  return pos > LAST_RING || SAFE_SQUARES.has(pos);
}

class Board {
  // options.quick: the quick variant (a token in the home column may run on past home until its
  // player has killed); options.timer: a timed table (a killed token re-enters with any face).
  constructor(playerCount, { quick = false, timer = false } = {}) {
    this.quick = quick;
    this.timer = timer;
    const offsets = offsetsFor(playerCount);
    this.players = offsets.map((offset) => ({
      offset,
      active: true,
      hasKilled: false,
      tokens: Array.from({ length: 4 }, () => ({ pos: 0, reentry: false })),
    }));
  }

  onQuickPath_(player) {
    return this.quick && !player.hasKilled;
  }

  canMove(p, t, face) {
    const player = this.players[p];
    const token = player?.tokens[t];
    if (!token || !player.active || !Number.isInteger(face) || face < 1 || face > 6) return false;
    if (face === 6) return token.pos <= LAST_RING || (this.onQuickPath_(player) && token.pos <= 52);
    const inYard = token.pos === 0 && !token.reentry;
    return !inYard && token.pos + face <= HOME;
  }

  movable(p, face) {
    return [0, 1, 2, 3].filter((t) => this.canMove(p, t, face));
  }

  // Where a move ends, without changing the board.
  landing(p, t, face) {
    const player = this.players[p];
    let pos = player.tokens[t].pos;
    const steps = pos === 0 ? 1 : face; // leaving the yard is always one step
    const quickPath = this.onQuickPath_(player);
    for (let i = 0; i < steps; i++) {
      if (quickPath && pos === HOME) pos = 0; // runs on from the first ring square
      if (pos < 0 || pos >= HOME) break;
      pos += 1;
    }
    return { pos, steps };
  }

  // The tokens a token landing on `pos` of player p kills: one lone token, none of a pair, the
  // first of three (in seat order after the mover), every one of four or more.
  victims_(p, pos) {
    if (pos > LAST_RING || isSafe(pos)) return [];
    const square = globalPos(pos, this.players[p].offset);
    const found = [];
    for (let d = 1; d < this.players.length; d++) {
      const q = (p + d) % this.players.length;
      const other = this.players[q];
      if (!other.active) continue;
      other.tokens.forEach((tok, t) => {
        if (globalPos(tok.pos, other.offset) === square) found.push({ player: q, token: t });
      });
    }
    if (found.length === 1) return found;
    if (found.length === 3) return [found[0]];
    if (found.length >= 4) return found;
    return [];
  }

  outcome(p, t, face) {
    const { pos, steps } = this.landing(p, t, face);
    const kills = this.victims_(p, pos);
    return { from: this.players[p].tokens[t].pos, to: pos, steps, kills, home: pos >= HOME };
  }

  // Applies a legal move; answers what happened, including whether the player plays again.
  move(p, t, face) {
    const result = this.outcome(p, t, face);
    const player = this.players[p];
    player.tokens[t].pos = result.to;
    player.tokens[t].reentry = false;
    for (const k of result.kills) {
      const victim = this.players[k.player].tokens[k.token];
      victim.pos = 0;
      victim.reentry = this.timer;
    }
    if (result.kills.length > 0) player.hasKilled = true;
    result.finished = this.isFinished(p);
    result.again = !result.finished && (face === 6 || result.kills.length > 0 || result.home);
    return result;
  }

  isFinished(p) {
    return this.players[p].tokens.every((tok) => tok.pos >= HOME);
  }

  // A player who is out leaves the board: the client takes the tokens off and counts them at 0.
  remove(p) {
    const player = this.players[p];
    player.active = false;
    for (const tok of player.tokens) {
      tok.pos = 0;
      tok.reentry = false;
    }
  }

  score(p) {
    return this.players[p].tokens.reduce((sum, tok) => sum + tok.pos, 0);
  }
}

module.exports = { Board, offsetsFor, globalPos, isSafe, HOME, SAFE_SQUARES };
