#include "match/results/MatchEndLinks.h"

#include "match/net/SocketController.h"

// Each body reaches the match client through its `instance` and does nothing while it is not alive.

namespace {
SocketController* Client() { return SocketController::instance; }
}  // namespace

bool MatchEndLinks::MatchClientAlive() { return Client() != nullptr; }
void MatchEndLinks::MatchClientSetStateNull() {
    if (Client()) Client()->socketState = SocketState::NULL_;
}
void MatchEndLinks::MatchClientLeaveTable() {
    if (Client()) Client()->LeaveTable();
}
void MatchEndLinks::MatchClientSendQueuedLeaveTable() {
    if (Client()) Client()->SendQueuedLeaveTable();
}
void MatchEndLinks::MatchClientResetConnection() {
    if (Client()) Client()->ResetConnection();
}
