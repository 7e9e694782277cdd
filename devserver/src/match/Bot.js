'use strict';
// How a bot picks the token to move: kill, reach home, leave the yard, reach safety, else advance
// the token that is furthest on.
const { isSafe, HOME } = require('./Board');

function value(board, p, t, face) {
  const o = board.outcome(p, t, face);
  let points = o.to; // progress
  if (o.kills.length > 0) points += 200;
  if (o.home) points += 150;
  if (o.from === 0) points += 100;
  if (o.to > 51 && o.to < HOME && o.from <= 51) points += 60; // into the home column
  if (isSafe(o.to) && !isSafe(o.from)) points += 40;
  return points;
}

function chooseToken(board, p, face) {
  let best = -1;
  let bestValue = -Infinity;
  for (const t of board.movable(p, face)) {
    const v = value(board, p, t, face);
    if (v > bestValue) {
      best = t;
      bestValue = v;
    }
  }
  return best;
}

module.exports = { chooseToken };
