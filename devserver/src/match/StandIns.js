'use strict';
// Stand-ins (test hook): players without a connection, seated at and taken from a waiting table, so
// a client's waiting room sees its list grow and shrink with its own entry anywhere in it. A stand-in
// named by a user id joins as that player would, paying the entry and getting it back on leaving; a
// generated one has no account, so no money moves for it.
const { BadRequest } = require('../http/body');

const FIRST_STAND_IN_ID = 8000001; // below the bots' ids, far above the accounts'

class StandIns {
  constructor({ store, match }) {
    this.store_ = store;
    this.match_ = match;
    this.generated_ = 0;
  }

  // Seats a stand-in at the waiting table `tableId`, or at the table a public room's next player gets.
  seat({ roomId, tableId, userId, name, image }) {
    const user = userId ? this.user_(userId) : null;
    const player = user ?? this.generatedPlayer_(name, image);
    if (tableId) this.seatAt_(this.waitingTable_(tableId), user, player);
    else this.seatInRoom_(this.publicRoom_(roomId), user, player);
    const table = this.match_.tableOf(player.userId);
    return { userId: player.userId, tableId: table.id, players: this.seated_(table) };
  }

  // Takes a player from its waiting table, with the refund a leaving player gets.
  leave(userId) {
    const table = this.match_.tableOf(userId);
    if (!table || table.state !== 'waiting') throw new BadRequest('The player is not at a waiting table', 404);
    this.match_.leaveTable(userId);
    return { userId, tableId: table.id, players: this.seated_(table) };
  }

  seatAt_(table, user, player) {
    if (table.kind === 'tournament') throw new BadRequest('Stand-ins sit at public and private tables only', 409);
    if (user) {
      if (table.indexOf(user.userId) >= 0) throw new BadRequest('The player already sits at that table', 409);
      this.match_.leaveTable(user.userId);
      if (!this.store_.debit(user, table.room.entry)) throw new BadRequest('Insufficient balance', 409);
    }
    this.match_.seatWithoutSocket(table, player);
  }

  seatInRoom_(row, user, player) {
    if (!user) return this.match_.seatWithoutSocket(this.match_.publicTable(row), player);
    const refusal = this.match_.joinPublic(user, row);
    if (refusal) throw new BadRequest(refusal, 409);
  }

  user_(userId) {
    const user = this.store_.user(userId);
    if (!user) throw new BadRequest('User not found', 404);
    return user;
  }

  waitingTable_(tableId) {
    const table = this.match_.tables.get(tableId);
    if (!table || table.state !== 'waiting') throw new BadRequest('No waiting table with that id', 404);
    return table;
  }

  publicRoom_(roomId) {
    if (!roomId) throw new BadRequest('Field "roomId" or "tableId" is required');
    const row = this.match_.publicRoom(roomId);
    if (!row) throw new BadRequest('Room not found', 404);
    return row;
  }

  generatedPlayer_(name, image) {
    const n = this.generated_++;
    return { userId: String(FIRST_STAND_IN_ID + n), name: name || `Stand-in ${n + 1}`, userProfile: image };
  }

  seated_(table) {
    return table.players.map((p) => ({ userId: p.userId, userName: p.name }));
  }
}

module.exports = { StandIns };
