#pragma once

// The match client's connection and match phase; the numbers are fixed.
enum class SocketState {
    Connecting = 0,          // the first connection of this match client is under way
    WaitingForOpponent = 1,  // connected, join or resume asked, the match has not started
    Game_Running = 2,
    InitializingCards = 3,  // never entered
    ReConnecting = 4,       // the connection was replaced; the next one asks to resume
    NULL_ = 5,  // NULL (the C macro takes the bare name): idle, just created, reset, or the match ended
};
