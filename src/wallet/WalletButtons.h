#pragma once

#include <string>

namespace engine {
class Logger;
}

// The menu's button-lock pattern shared by the hub and the wallet panel: a tap counts only while the
// menu's 0.5 s lock is free; it plays the click and takes the lock. Stateless.
class WalletButtons {
public:
    // True when the tap goes ahead (click played, lock taken); false when the lock holds it back.
    static bool TakeTap(const std::string& eventName, engine::Logger& log);
};
