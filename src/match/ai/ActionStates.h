#pragma once

// The situations the computer opponent sorts a seat's tokens into, in the order its choice tries them.
enum class ActionStates {
    Open = 0,
    Kill = 1,
    Pass = 2,
    InDangerOnWinningPos = 3,
    WinningTokenToSafe = 4,
    NormalTokenToSafe = 5,
    InDangerOnNormalPos = 6,
    Chase = 7,
    Movables = 8,
};

constexpr int kActionStateCount = 9;
