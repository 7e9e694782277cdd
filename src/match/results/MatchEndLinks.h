#pragma once

#include "core/LinkSlot.h"

// The calls the end of a match makes into the online match client, which exists only in online modes. The
// bodies here are the fallback, as if no target were alive: they do nothing and answer the target's
// defaults. The live bodies are the composition root's subclass, installed at start; tests put a stand-in in
// place with Scoped.
class MatchEndLinks : public LinkSlot<MatchEndLinks> {
public:
    virtual ~MatchEndLinks() = default;

    // SocketController
    virtual bool MatchClientAlive() { return false; }
    virtual void MatchClientSetStateNull() {}  // socketState = NULL
    virtual void MatchClientLeaveTable() {}    // queue "leftFromTable"
    // Emits a "leftFromTable" that still waits in the outgoing queue at once, ahead of the messages
    // queued before it; nothing when it has gone out already.
    virtual void MatchClientSendQueuedLeaveTable() {}
    virtual void MatchClientResetConnection() {}
};
