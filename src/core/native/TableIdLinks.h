#pragma once

#include <functional>
#include <string>

#include "core/LinkSlot.h"
#include "engine/app/Signal.h"

// The match client's table-id notification (SocketController.OnTableIDFOundEvent), which the voice chat
// follows. The fallback body has no match client to listen to: its connection is empty.
class TableIdLinks : public LinkSlot<TableIdLinks> {
public:
    using Listener = std::function<void(const std::string& tableId)>;
    using Connection = engine::Signal<const std::string&>::Connection;

    virtual ~TableIdLinks() = default;

    // The listener hears every table id found until the connection ends.
    virtual Connection OnTableIDFound(Listener /*listener*/) { return {}; }
};
