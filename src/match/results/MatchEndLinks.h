#pragma once

#include "core/LinkSlot.h"

// The calls the end of a match makes into the online match client. The client exists only in online
// modes; a call while it is not alive does nothing. The bodies in MatchEndLinks.cpp reach it through
// its `instance`; tests put a stand-in in place with Scoped. One object for the run (or for the life of
// a Scoped).
class MatchEndLinks : public LinkSlot<MatchEndLinks> {
public:
    virtual ~MatchEndLinks() = default;

    // SocketController
    virtual bool MatchClientAlive();
    virtual void MatchClientSetStateNull();  // socketState = NULL
    virtual void MatchClientLeaveTable();    // queue "leftFromTable"
    // Emits a "leftFromTable" that still waits in the outgoing queue at once, ahead of the messages
    // queued before it; nothing when it has gone out already.
    virtual void MatchClientSendQueuedLeaveTable();
    virtual void MatchClientResetConnection();
};
