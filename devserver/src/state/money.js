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

function formatPaise(paise) {
  return String(Math.round(paise) / 100);
}

module.exports = { toPaise, formatPaise };
