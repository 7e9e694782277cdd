#pragma once

// The menu's button-lock pattern at the head of a screen's dispatcher: a tap while the menu's 0.5 s
// lock is set is dropped; any other plays the click and sets the lock. Stateless; the lock itself
// belongs to MainMenuController.
class MenuButtonLock {
public:
    enum class WhenLocked { Log, Quiet };

    // True when the tap goes on (the click played, the lock set); false with no menu or while locked.
    static bool Take(WhenLocked whenLocked);
};
