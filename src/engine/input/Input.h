#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

// This frame's keys, pointer and typed text. Event sources (the window, the headless driver) queue
// events at any time; BeginFrame turns the queue into the state the frame reads. Keys are named
// ("back" is the phone's back key, Escape on a desktop; "space", "a", "return", "backspace"...).
// GetKeyDown answers a fresh press once; KeyPresses counts every press of the frame, the repeats of a
// held key included, for keys that act once per press (backspace).
class Input {
public:
    // A repeat is the keyboard's own repetition of a key held down.
    void QueueKeyDown(std::string key, bool repeat = false);
    void QueueKeyUp(std::string key);
    void QueuePointerDown(Vec2 canvas);
    void QueuePointerUp(Vec2 canvas);
    void QueuePointerMove(Vec2 canvas);
    void QueueText(std::string utf8);
    void QueueScroll(float amount);

    void BeginFrame();

    bool GetKeyDown(const std::string& key) const { return keysDown_.contains(key); }
    int KeyPresses(const std::string& key) const;
    bool GetKeyUp(const std::string& key) const { return keysUp_.contains(key); }
    bool GetKey(const std::string& key) const { return keysHeld_.contains(key); }
    bool BackKeyDown() const { return GetKeyDown("back"); }

    bool PointerDown() const { return pointerDown_; }  // pressed this frame
    bool PointerUp() const { return pointerUp_; }      // released this frame
    bool PointerHeld() const { return pointerHeld_; }
    Vec2 PointerPosition() const { return pointer_; }  // canvas units
    const std::string& TypedText() const { return text_; }
    float ScrollAmount() const { return scroll_; }

private:
    struct Event {
        enum class Kind { KeyDown, KeyRepeat, KeyUp, PointerDown, PointerUp, PointerMove, Text, Scroll } kind;
        std::string text;
        Vec2 position;
        float amount = 0;
    };

    std::vector<Event> queue_;
    std::unordered_set<std::string> keysDown_, keysUp_, keysHeld_;
    std::unordered_map<std::string, int> presses_;  // this frame's presses and repeats, by key
    bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
    Vec2 pointer_;
    std::string text_;
    float scroll_ = 0;
};

}  // namespace engine
