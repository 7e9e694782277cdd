#pragma once

// The swap-in of a links seam. `Links::Current()` answers the innermost Scoped stand-in while one lives,
// else the live object the composition root installed at start, else the seam's own fallback object
// (made on first use and kept for the run), whose bodies act as if no target were alive. Scoped objects
// nest, and each puts the previous one back when it ends. A seam derives from LinkSlot<itself>.
template <class Links>
class LinkSlot {
public:
    static Links& Current() {
        if (current_) return *current_;
        return live_ ? *live_ : Fallback();
    }

    // Puts the live bodies in place for the rest of the run; `live` must outlive every call.
    static void Install(Links& live) { live_ = &live; }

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
    static Links& Fallback() {
        static Links links;
        return links;
    }

    static inline Links* live_ = nullptr;     // installed by the composition root, else null
    static inline Links* current_ = nullptr;  // the innermost Scoped stand-in, else null
};
