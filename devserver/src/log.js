'use strict';
// One-line log to stderr: level, time, area and a short text. Callers pass only what is safe to show:
// no passwords, tokens, document numbers or bank details ever reach this module.

class Log {
  constructor({ quiet = false, sink = (line) => process.stderr.write(line + '\n') } = {}) {
    this.quiet_ = quiet;
    this.sink_ = sink;
  }

  info(area, text) {
    if (!this.quiet_) this.write_('I', area, text);
  }

  // Errors and start-up facts are written even when quiet.
  error(area, text) {
    this.write_('E', area, text);
  }

  always(area, text) {
    this.write_('I', area, text);
  }

  write_(level, area, text) {
    this.sink_(`${level} ${new Date().toISOString()} ${area} ${text}`);
  }
}

// "9876543210" -> "98******10": enough to tell numbers apart in a log.
function maskMobile(mobile) {
  const text = String(mobile ?? '');
  if (text.length < 4) return '****';
  return `${text.slice(0, 2)}******${text.slice(-2)}`;
}

module.exports = { Log, maskMobile };
