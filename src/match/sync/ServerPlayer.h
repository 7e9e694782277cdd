#pragma once

#include <optional>
#include <string>
#include <vector>

// One value of a player object as the match server sent it: missing, present but unreadable, or read.
template <class T>
struct ServerField {
    bool present = false;
    std::optional<T> value;

    bool Read() const { return value.has_value(); }
    bool Unreadable() const { return present && !value; }
};

// One element of a player's "fourToken".
struct ServerToken {
    ServerField<int> tokenIndex;
    ServerField<int> position;  // relative path position
};

// One player object of a "playerObject" list, every key read as far as it could be. Only the JSON
// literal true counts as true for the three flags.
struct ServerPlayer {
    bool isObject = false;
    bool isEmpty = false;  // an object without keys
    ServerField<std::string> userId;
    ServerField<std::string> userName;
    ServerField<std::string> image;
    ServerField<double> totalLifes;
    ServerField<std::string> Score;
    ServerField<int> isOneKill;
    bool isStart = false;
    ServerField<std::string> tableId;
    ServerField<std::string> status;
    ServerField<std::vector<ServerToken>> fourToken;
    bool isturn = false;
    bool isWin = false;
    ServerField<int> randomBooster;
    ServerField<int> choiseBooster;

    // "status" holds "Active": the player still sits at the table.
    bool IsActive() const;
    // totalLifes cut to a whole number (0 when unread).
    int Lives() const;
};
