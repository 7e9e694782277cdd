#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Clips the drawing and the pointer hits of the node's descendants to its rectangle.
class Mask : public Behaviour {};

}  // namespace engine
