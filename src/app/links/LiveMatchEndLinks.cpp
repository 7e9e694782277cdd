#include "app/links/LiveMatchEndLinks.h"

#include "match/net/SocketController.h"

// Each body reaches the match client through its `instance` and does nothing while it is not alive.

namespace {
SocketController* Client() { return SocketController::instance; }
}  // namespace

bool LiveMatchEndLinks::MatchClientAlive() { return Client() != nullptr; }
void LiveMatchEndLinks::MatchClientSetStateNull() {
    if (Client()) Client()->socketState = SocketState::NULL_;
}
void LiveMatchEndLinks::MatchClientLeaveTable() {
    if (Client()) Client()->LeaveTable();
}
void LiveMatchEndLinks::MatchClientSendQueuedLeaveTable() {
    if (Client()) Client()->SendQueuedLeaveTable();
}
void LiveMatchEndLinks::MatchClientResetConnection() {
    if (Client()) Client()->ResetConnection();
}
