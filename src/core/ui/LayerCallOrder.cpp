/*
 * Issues tickets from one counter shared by the layers and remembers the newest for each layer.
 */
#include "core/ui/LayerCallOrder.h"

#include <cstddef>

LayerCallOrder::Ticket LayerCallOrder::Take(ScreenLayers layer) {
    // Raised before use, so the first ticket is 1 and 0 stands for a layer not yet called.
    return latest_[static_cast<size_t>(layer)] = ++issued_;
}

bool LayerCallOrder::IsLatest(ScreenLayers layer, Ticket ticket) const {
    return latest_[static_cast<size_t>(layer)] == ticket;
}
