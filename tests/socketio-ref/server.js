// Reference Socket.IO server for the client's tests and benchmark. Listens on a free port of
// 127.0.0.1, prints {"port": N} as its first stdout line, then one JSON line per notable event, and
// takes one JSON command per stdin line. Ends when stdin closes.
"use strict";
const fs = require("fs");
const http = require("http");
const https = require("https");
const readline = require("readline");

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const flag = (name) => args.includes(name);

const version = option("--server", "v4");
const opts = {
  pingInterval: Number(option("--ping-interval", 25000)),
  pingTimeout: Number(option("--ping-timeout", 20000)),
};
if (option("--max-payload")) opts.maxHttpBufferSize = Number(option("--max-payload"));

const tlsCert = option("--tls-cert");
const httpServer = tlsCert
  ? https.createServer({ cert: fs.readFileSync(tlsCert), key: fs.readFileSync(option("--tls-key")) })
  : http.createServer();

let io;
if (version === "v2") {
  io = require("socket.io-v2")(httpServer, opts);
} else {
  const { Server } = require("socket.io");
  io = new Server(httpServer, { ...opts, allowEIO3: flag("--allow-eio3") });
}

const print = (obj) => process.stdout.write(JSON.stringify(obj) + "\n");
const sockets = new Map();
const counts = new Map();

io.on("connection", (socket) => {
  sockets.set(socket.id, socket);
  counts.set(socket.id, 0);
  print({ event: "connection", id: socket.id, engine: socket.conn.id });
  socket.on("disconnect", (reason) => {
    sockets.delete(socket.id);
    print({ event: "disconnect", id: socket.id, reason });
  });
  socket.on("echo", (...a) => socket.emit("echo", ...a));
  // Benchmark: count events one way, report on request.
  socket.on("count", () => counts.set(socket.id, counts.get(socket.id) + 1));
  socket.on("count_done", () => {
    socket.emit("counted", counts.get(socket.id));
    counts.set(socket.id, 0);
  });
  socket.on("flood", (n) => {
    for (let i = 0; i < n; i++) socket.emit("tick", i);
    socket.emit("flood_done", n);
  });
  const report = (name, a) => {
    if (!["echo", "count", "count_done", "flood"].includes(name)) print({ event: "received", id: socket.id, name, args: a });
  };
  if (socket.onAny) socket.onAny((name, ...a) => report(name, a));
  else socket.use(([name, ...a], next) => (report(name, a), next()));
});

const mute = (conn) => {
  // Send nothing more, and stop timing the client out, so only the client's own heartbeat check acts.
  conn.sendPacket = () => {};
  for (const timer of ["pingTimeoutTimer", "pingIntervalTimer"]) clearTimeout(conn[timer]);
  conn.resetPingTimeout = conn.setPingTimeout = conn.schedulePing = () => {};
};

const commands = {
  disconnect: (s) => s.disconnect(),
  drop: (s) => s.conn.transport.socket._socket.destroy(),
  mute: (s) => mute(s.conn),
  emit: (s, c) => s.emit(c.event, ...(c.args || [])),
  ask: (s, c) => s.emit(c.event, ...(c.args || []), (...reply) => print({ event: "answered", id: s.id, args: reply })),
  binary: (s) => {
    s.emit("blob", Buffer.from([1, 2, 3]), "with text");
    s.emit("after_binary", "ok");
  },
  raw: (s, c) => s.conn.sendPacket("message", c.packet),
};

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  let c;
  try {
    c = JSON.parse(line);
  } catch {
    return print({ event: "bad-command" });
  }
  const socket = sockets.get(c.id);
  if (!socket || !commands[c.cmd]) return print({ event: "bad-command", cmd: c.cmd });
  commands[c.cmd](socket, c);
  print({ event: "done", cmd: c.cmd });
});
process.stdin.on("end", () => process.exit(0));

httpServer.listen(0, "127.0.0.1", () => print({ port: httpServer.address().port }));
