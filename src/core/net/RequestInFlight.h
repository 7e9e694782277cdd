#pragma once

// The in-flight guard of one kind of request that moves money or credits: a screen takes it before
// sending and gives it back from the reply (every request through WebServices gets exactly one
// callback: a reply, an empty reply on failure or time-out, or the offline message), so a second tap
// while the first request is out sends nothing. A member of the screen that sends, living with it.
class RequestInFlight {
public:
    // True, and the guard is held, when no request of this kind is out; false (send nothing) otherwise.
    bool TryStart() {
        if (busy_) return false;
        busy_ = true;
        return true;
    }
    void Finish() { busy_ = false; }
    bool Busy() const { return busy_; }

private:
    bool busy_ = false;
};
