// The reference JavaScript client's side of bench/socketio_bench: the same measurements as the C++
// client, against the same server. Usage: node bench-client.js URL ROUND_TRIPS EVENTS; prints one JSON line.
"use strict";
const { io } = require("socket.io-client");

const [url, roundTrips, events] = [process.argv[2], Number(process.argv[3]), Number(process.argv[4])];
const socket = io(url, { transports: ["websocket"], reconnection: false });
const now = () => Number(process.hrtime.bigint()) / 1e3; // microseconds
const once = (name) => new Promise((resolve) => socket.once(name, resolve));

async function main() {
  await once("connect");
  const payload = { seat: 2, move: [12, 18], text: "₹ 50" };
  for (let i = 0; i < 200; i++) {
    socket.emit("echo", payload);
    await once("echo");
  }
  const rtts = [];
  for (let i = 0; i < roundTrips; i++) {
    const start = now();
    socket.emit("echo", payload);
    await once("echo");
    rtts.push(now() - start);
  }
  rtts.sort((a, b) => a - b);

  let start = now();
  const counted = once("counted");
  for (let i = 0; i < events; i++) socket.emit("count", payload);
  socket.emit("count_done");
  const n = await counted;
  const sendSeconds = (now() - start) / 1e6;

  let ticks = 0;
  socket.on("tick", () => ticks++);
  start = now();
  const done = once("flood_done");
  socket.emit("flood", events);
  await done;
  const receiveSeconds = (now() - start) / 1e6;

  console.log(JSON.stringify({
    medianRttUs: rtts[Math.floor(rtts.length / 2)],
    sendPerSecond: n / sendSeconds,
    receivePerSecond: ticks / receiveSeconds,
  }));
  socket.close();
}

main();
