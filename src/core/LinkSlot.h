#pragma once

// The swap-in of a links seam: `Links::Current()` answers the one default object of `Links`, made on
// first use and kept for the run, unless a Scoped stand-in lives; Scoped objects nest, and each puts the
// previous one back when it ends. A seam derives from LinkSlot<itself>.
template <class Links>
class LinkSlot {
public:
    static Links& Current() { return current_ ? *current_ : Default(); }

    // Puts another object in place while it lives.
    class Scoped {
    public:
        explicit Scoped(Links& links) : previous_(current_) { current_ = &links; }
        ~Scoped() { current_ = previous_; }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        Links* previous_;
    };

private:
    static Links& Default() {
        static Links links;
        return links;
    }

    static inline Links* current_ = nullptr;  // the innermost Scoped stand-in, else null
};
