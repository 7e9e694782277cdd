#!/usr/bin/env node
'use strict';
// Command-line entry: `node devserver [options]`; see --help.
const { parseArgs, helpText, ConfigError } = require('./src/config');
const { DevServer } = require('./src/server');

async function main() {
  let parsed;
  try {
    parsed = parseArgs(process.argv.slice(2));
  } catch (err) {
    if (!(err instanceof ConfigError)) throw err;
    process.stderr.write(`devserver: ${err.message}\n\n${helpText()}\n`);
    process.exit(2);
  }
  if (parsed.help) {
    process.stdout.write(`${helpText()}\n`);
    return;
  }
  const server = new DevServer(parsed.config);
  await server.start();
  server.log.always('start', `development OTP is ${parsed.config.otp}`);
  process.stdout.write(`${server.listeningLine()}\n`);
  const shutdown = async () => {
    await server.stop();
    process.exit(0);
  };
  process.on('SIGINT', shutdown);
  process.on('SIGTERM', shutdown);
}

main().catch((err) => {
  process.stderr.write(`devserver: ${err.stack || err}\n`);
  process.exit(1);
});
