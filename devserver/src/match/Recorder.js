'use strict';
// The events each socket sent, as they came over the wire: the event name and the text of its
// arguments exactly as the client wrote it (key order, escapes, nulls), in arrival order. Tests read
// them to check a client's wire format. Bounded: once twice KEPT_EVENTS are held, only the newest
// KEPT_EVENTS stay.

const KEPT_EVENTS = 2000;

// Index just past the JSON string that starts at `at` (a quote), or -1.
function endOfString(text, at) {
  for (let i = at + 1; i < text.length; i++) {
    if (text[i] === '\\') i++;
    else if (text[i] === '"') return i + 1;
  }
  return -1;
}

// An event packet of the default namespace, `2[ackId]["name",arg,...]`: its name and the raw text
// between the name's comma and the closing bracket ("" without arguments). Null for anything else.
function splitEvent(packet) {
  const match = /^2\d*\[/.exec(packet);
  if (!match || !packet.endsWith(']')) return null;
  const start = match[0].length;
  if (packet[start] !== '"') return null;
  const end = endOfString(packet, start);
  if (end < 0) return null;
  const rest = packet.slice(end, -1);
  if (rest !== '' && rest[0] !== ',') return null;
  let event;
  try {
    event = JSON.parse(packet.slice(start, end));
  } catch {
    return null; // a bad escape in the name: not an event the server would take either
  }
  return { event, args: rest.slice(1) };
}

function sentBy(entry, { userId, socketId }) {
  return (!userId || entry.sender.userId === userId) && (!socketId || entry.sender.socketId === socketId);
}

class Recorder {
  constructor() {
    this.events_ = []; // { sender, event, args }, oldest first
    this.senders_ = new Map(); // socket id -> { socketId, userId } of what it sends now
  }

  watch(socket) {
    this.senders_.set(socket.id, { socketId: socket.id, userId: null });
    const onPacket = (packet) => {
      if (packet.type !== 'message' || typeof packet.data !== 'string') return;
      const found = splitEvent(packet.data);
      if (found) this.add_({ sender: this.senders_.get(socket.id), ...found });
    };
    socket.conn.on('packet', onPacket);
    socket.on('disconnect', () => {
      socket.conn.off('packet', onPacket);
      this.senders_.delete(socket.id);
    });
  }

  // The socket speaks for `userId` from now on; what it sent before its first identity counts as
  // that user's too.
  bind(socketId, userId) {
    const sender = this.senders_.get(socketId);
    if (!sender || sender.userId === userId) return;
    if (sender.userId === null) sender.userId = userId;
    else this.senders_.set(socketId, { socketId, userId });
  }

  // What `userId` sent, or what connection `socketId` sent (as whichever user), or both at once.
  received(who) {
    return this.events_
      .filter((e) => sentBy(e, who))
      .map((e) => ({ socketId: e.sender.socketId, event: e.event, args: e.args }));
  }

  // Forgets what `userId` and/or `socketId` sent, or everything without either.
  clear(who = {}) {
    this.events_ = who.userId || who.socketId ? this.events_.filter((e) => !sentBy(e, who)) : [];
  }

  add_(entry) {
    this.events_.push(entry);
    if (this.events_.length >= 2 * KEPT_EVENTS) this.events_ = this.events_.slice(-KEPT_EVENTS);
  }
}

module.exports = { Recorder, splitEvent };
