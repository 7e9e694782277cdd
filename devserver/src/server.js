'use strict';
// Builds and runs the four hosts and the match server from one configuration.
const http = require('node:http');
const { Log } = require('./log');
const { Store } = require('./state/Store');
const { Withdrawals } = require('./state/Withdrawals');
const { Tournaments } = require('./state/Tournaments');
const { Host } = require('./http/Host');
const { Accounts } = require('./http/accounts');
const { Lobby } = require('./http/lobby');
const { Wallet } = require('./http/wallet');
const { Payments } = require('./http/payments');
const { Control } = require('./http/control');
const { TournamentControl } = require('./http/tournamentControl');
const { RequestRecorder } = require('./http/RequestRecorder');
const { ReplyRules } = require('./http/ReplyRules');
const { MatchServer } = require('./match/MatchServer');

const ROLES = [
  ['api', 'apiPort'],
  ['tournament', 'tournamentPort'],
  ['payment', 'paymentPort'],
  ['payment2', 'payment2Port'],
];

class DevServer {
  constructor(config, { log = new Log({ quiet: config.quiet }) } = {}) {
    this.config = config;
    this.log = log;
    this.store = new Store({ file: config.stateFile, log });
    const services = { store: this.store, config, log, requests: new RequestRecorder(), replies: new ReplyRules() };
    const withdrawals = new Withdrawals(services);
    this.tournaments = new Tournaments(services);
    this.match = new MatchServer({ ...services, tournaments: this.tournaments });
    this.hosts = Object.fromEntries(ROLES.map(([name]) => [name, new Host(name, services)]));
    const { api, tournament, payment, payment2 } = this.hosts;
    new Control({ ...services, match: this.match, tournaments: this.tournaments, hostNames: Object.keys(this.hosts) }).register(api);
    // After Control: its loopback guard covers these hooks too.
    new TournamentControl({ tournaments: this.tournaments }).register(api);
    new Accounts(services).register(api);
    new Lobby(services).register(api);
    new Wallet({ ...services, withdrawals }).register(api);
    this.tournaments.register(tournament);
    const payments = new Payments({ ...services, withdrawals });
    payments.registerPayment(payment);
    payments.registerPayment2(payment2);
    for (const host of Object.values(this.hosts)) host.finish();
    this.servers_ = {};
    this.ports = {};
  }

  async start() {
    for (const [name, key] of ROLES) {
      const server = http.createServer(this.hosts[name].app);
      if (name === 'tournament') this.match.attach(server);
      await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(this.config[key], this.config.host, resolve);
      });
      this.servers_[name] = server;
      this.ports[name] = server.address().port;
    }
    return this.ports;
  }

  listeningLine() {
    const p = this.ports;
    return `devserver listening api=${p.api} tournament=${p.tournament} payment=${p.payment} payment2=${p.payment2}`;
  }

  async stop() {
    this.match.close();
    await Promise.all(Object.values(this.servers_).map((s) => new Promise((resolve) => {
      s.closeAllConnections?.();
      s.close(() => resolve());
    })));
    this.store.saveNow();
  }
}

module.exports = { DevServer };
