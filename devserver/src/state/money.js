'use strict';
// Amounts are kept as whole paise so sums never drift; they travel as decimal text ("150.5").

function toPaise(value) {
  if (typeof value === 'number') {
    if (!Number.isFinite(value)) return null;
    return Math.round(value * 100);
  }
  if (typeof value !== 'string') return null;
  const text = value.trim();
  if (!/^-?\d+(\.\d+)?$/.test(text)) return null;
  return Math.round(Number(text) * 100);
}

// An amount as a payout names it: digits with at most two decimals, else null (nothing is rounded).
function toExactPaise(value) {
  if (typeof value !== 'string') return null;
  const match = /^(\d{1,15})(?:\.(\d{1,2}))?$/.exec(value.trim());
  if (!match) return null;
  return Number(match[1]) * 100 + Number((match[2] ?? '').padEnd(2, '0'));
}

function formatPaise(paise) {
  return String(Math.round(paise) / 100);
}

module.exports = { toPaise, toExactPaise, formatPaise };
