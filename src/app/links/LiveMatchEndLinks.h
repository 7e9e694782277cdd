#pragma once

#include "match/results/MatchEndLinks.h"

// The live bodies of MatchEndLinks: each reaches its target through the target's `instance` and answers
// as the fallback while the target is not alive. Installed for the run by the composition root.
class LiveMatchEndLinks : public MatchEndLinks {
public:
    bool MatchClientAlive() override;
    void MatchClientSetStateNull() override;
    void MatchClientLeaveTable() override;
    void MatchClientSendQueuedLeaveTable() override;
    void MatchClientResetConnection() override;
};
