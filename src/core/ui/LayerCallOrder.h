#pragma once

#include <array>
#include <cstdint>

#include "core/ui/ScreenLayers.h"

// Orders the ShowScreen calls of one screen manager, layer by layer. A call that waits a frame for its
// layer to empty holds a ticket; when it comes back it goes on only if no later call for that layer
// was made meanwhile, so the latest call for a layer is the screen left standing there. Lives as long
// as its manager.
class LayerCallOrder {
public:
    using Ticket = uint64_t;

    // A new call for the layer: every earlier ticket of the layer stops being the latest.
    Ticket Take(ScreenLayers layer);
    bool IsLatest(ScreenLayers layer, Ticket ticket) const;

private:
    std::array<Ticket, kScreenLayersCount> latest_{};
    Ticket issued_ = 0;
};
