#pragma once

namespace engine {

class Application;

// Where platform events come from (the SDL window). Pump runs first in each frame and forwards input
// to the application's Input and app notifications to the application.
class EventSource {
public:
    virtual ~EventSource() = default;
    virtual void Pump(Application& app) = 0;
};

}  // namespace engine
