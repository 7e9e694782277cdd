#include "engine/platform/Vibration.h"

#include "engine/log/Logger.h"

namespace engine {

void Vibration::Vibrate() {
    ++count_;
    log_.Info("vibrate");
}

}  // namespace engine
