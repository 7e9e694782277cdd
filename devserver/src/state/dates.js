'use strict';
// Date texts in the server's local time, as the client reads them (it runs on the same machine).

function pad(n) {
  return String(n).padStart(2, '0');
}

function localDate(ms) {
  const d = new Date(ms);
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

function localTime(ms) {
  const d = new Date(ms);
  return `${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
}

// "2024-03-05T09:07:03"
function localIso(ms) {
  return `${localDate(ms)}T${localTime(ms)}`;
}

// "2024-03-05 09:07:03"
function localSql(ms) {
  return `${localDate(ms)} ${localTime(ms)}`;
}

// "3/5/2024, 9:07:03 AM": the tournament host's clock text.
function clockText(ms) {
  const d = new Date(ms);
  const hour12 = d.getHours() % 12 === 0 ? 12 : d.getHours() % 12;
  const half = d.getHours() < 12 ? 'AM' : 'PM';
  return `${d.getMonth() + 1}/${d.getDate()}/${d.getFullYear()}, ${hour12}:${pad(d.getMinutes())}:${pad(d.getSeconds())} ${half}`;
}

module.exports = { localDate, localIso, localSql, clockText };
