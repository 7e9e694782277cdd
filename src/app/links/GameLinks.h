#pragma once

// Puts the live bodies of every seam in place for the rest of the run. The composition root calls it at
// start; tests that drive the real targets without the whole game call it too. Calling it again changes
// nothing.
class GameLinks {
public:
    static void Install();
};
