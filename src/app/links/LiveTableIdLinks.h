#pragma once

#include "core/native/TableIdLinks.h"

// The live body of TableIdLinks: a listener on the match client's notification. Installed for the run
// by the composition root.
class LiveTableIdLinks : public TableIdLinks {
public:
    Connection OnTableIDFound(Listener listener) override;
};
