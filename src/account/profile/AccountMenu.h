#pragma once

#include <string>

namespace engine {
class Logger;
}

// The main menu's calls the account menu, both profile screens and the rename widget make: the
// button-lock pattern (while the menu's 0.5 s lock is set a tap only logs "Button is lock"; otherwise
// it plays the click and takes the lock), the OK pop-up and the LoadingScreen. Stateless; each call
// does nothing while no menu is alive.
class AccountMenu {
public:
    // True when the tap goes ahead (click played, lock taken).
    static bool TakeTap(engine::Logger& log);
    static void ShowMessage(const std::string& text);
    static void ShowLoading(bool show);
};
