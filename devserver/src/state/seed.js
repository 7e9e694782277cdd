'use strict';
// The fixed catalogue a fresh state starts with: bet tables, coin packages, coupons, tournaments.

function room(roomId, roomTitle, entryFee, players, mode, isPrivate, extra = {}) {
  return { roomId, roomTitle, entryFee, commision: 10, players, RoomType: 'normal', RoomTime: '0', mode, isPrivate, ...extra };
}

function rooms() {
  const list = [];
  for (const [mode, letter] of [['Classic', 'c'], ['Quick', 'q']]) {
    for (const players of [2, 3, 4]) {
      for (const fee of [10, 20, 50, 100]) {
        list.push(room(`${letter}${players}-${fee}`, `${mode} ${players} players ₹${fee}`, fee, players, mode, 'No'));
      }
    }
    for (const players of [2, 4]) {
      for (const fee of [10, 50]) {
        list.push(room(`p${letter}${players}-${fee}`, `Private ${mode} ₹${fee}`, fee, players, mode, 'Yes'));
      }
    }
  }
  return list;
}

function timerRooms() {
  const list = [];
  for (const players of [2, 4]) {
    for (const fee of [10, 20]) {
      list.push(room(`t${players}-${fee}`, `Timer ${players} players ₹${fee}`, fee, players, 'Classic', 'No',
        { RoomType: 'timer', RoomTime: '300' }));
    }
  }
  return list;
}

function coinPackages() {
  return [
    { CP_ID: '1', CP_NAME: 'Starter', CP_COINS: '100', CP_AMOUNT: '100' },
    { CP_ID: '2', CP_NAME: 'Silver', CP_COINS: '260', CP_AMOUNT: '250' },
    { CP_ID: '3', CP_NAME: 'Gold', CP_COINS: '550', CP_AMOUNT: '500' },
    { CP_ID: '4', CP_NAME: 'Platinum', CP_COINS: '1150', CP_AMOUNT: '1000' },
  ];
}

function coupons() {
  return { WELCOME50: { discount: 50, usedBy: [] }, LUDO10: { discount: 10, usedBy: [] } };
}

function tournament(tournamentId, title, startsAt, fields) {
  return {
    tournamentId,
    tournamentTitle: title,
    tournamentDescription: `${title}: win every round to take the prize.`,
    startsAt, // start of the current round, ms since the epoch
    entryFee: 10,
    winningPrice: 70,
    playerLimitInRoom: 2,
    playerLimitInTournament: 64,
    commision: 10,
    tokenMoveTime: 20,
    rollDiceTime: 20,
    gameMode: 'Classic',
    currentRound: 1,
    ended: false,
    registrations: [], // { userId, round, roundStatus: "Pending" | "Win" | "Lost" }
    winners: [], // { round, name }: the players of each round, then the winner
    // Once ended: the winner's name, '' when nobody won; absent, the winners list speaks for itself.
    champion: undefined,
    ...fields,
  };
}

function tournaments(now) {
  return [
    tournament('1', 'Daily Classic Cup', now + 30 * 60 * 1000, {}),
    tournament('2', 'Quick Sprint', now + 2 * 3600 * 1000, {
      gameMode: 'Quick', entryFee: 5, winningPrice: 60, playerLimitInRoom: 4, commision: 25,
    }),
    tournament('3', 'Weekend Cup', now - 3 * 86400 * 1000, {
      ended: true, currentRound: 2, champion: 'Aarav',
      winners: [{ round: 1, name: 'Aarav' }, { round: 1, name: 'Diya' }, { round: 2, name: 'Aarav' }],
    }),
  ];
}

function freshState(now = Date.now()) {
  return {
    version: 1,
    nextUserId: 1001,
    nextTableId: 400001,
    nextEntryId: 1,
    users: {},
    rooms: rooms(),
    timerRooms: timerRooms(),
    coinPackages: coinPackages(),
    coupons: coupons(),
    tournaments: tournaments(now),
    ledger: [], // wallet history entries, see Ledger
    games: [], // finished-match records per player
    withdrawals: [],
    payments: {}, // orderId -> { userId, amount, cpId, paid }
    bankWithdrawOrders: {}, // userId/orderId -> the reply of the accepted bank withdrawal
    support: [],
    images: {}, // name -> base64 PNG
  };
}

module.exports = { freshState, tournament };
