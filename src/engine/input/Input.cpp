/*
 * Collects input events in arrival order and replays them once a frame into the state that game
 * code reads. Queue calls change nothing visible until BeginFrame, so the answers stay constant
 * within a frame.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::QueueKeyDown(std::string key, bool repeat) {
    queue_.push_back({repeat ? Event::Kind::KeyRepeat : Event::Kind::KeyDown, std::move(key), {}});
}
void Input::QueueKeyUp(std::string key) { queue_.push_back({Event::Kind::KeyUp, std::move(key), {}}); }
void Input::QueuePointerDown(Vec2 p) { queue_.push_back({Event::Kind::PointerDown, {}, p}); }
void Input::QueuePointerUp(Vec2 p) { queue_.push_back({Event::Kind::PointerUp, {}, p}); }
void Input::QueuePointerMove(Vec2 p) { queue_.push_back({Event::Kind::PointerMove, {}, p}); }
void Input::QueueText(std::string utf8) { queue_.push_back({Event::Kind::Text, std::move(utf8), {}}); }
void Input::QueueScroll(float amount) { queue_.push_back({Event::Kind::Scroll, {}, {}, amount}); }

int Input::KeyPresses(const std::string& key) const {
    const auto it = presses_.find(key);
    return it == presses_.end() ? 0 : it->second;
}

// Presses, releases, typed text and scroll are cleared here; held keys, the held pointer and its
// position carry over from frame to frame.
void Input::BeginFrame() {
    keysDown_.clear();
    keysUp_.clear();
    presses_.clear();
    pointerDown_ = pointerUp_ = false;
    text_.clear();
    scroll_ = 0;
    for (auto& e : queue_) {
        switch (e.kind) {
            case Event::Kind::KeyDown:
                // A key already held is not a fresh press, though it still counts in presses_. Up
                // then down within one frame is fresh, because the release has removed it from
                // keysHeld_.
                if (!keysHeld_.contains(e.text)) keysDown_.insert(e.text);
                keysHeld_.insert(e.text);
                ++presses_[e.text];
                break;
            case Event::Kind::KeyRepeat:
                keysHeld_.insert(e.text);
                ++presses_[e.text];
                break;
            case Event::Kind::KeyUp:
                keysHeld_.erase(e.text);
                keysUp_.insert(e.text);
                break;
            case Event::Kind::PointerDown:
                pointer_ = e.position;
                pointerDown_ = pointerHeld_ = true;
                break;
            case Event::Kind::PointerUp:
                pointer_ = e.position;
                // pointerDown_ is left alone, so a quick tap inside one frame reports both down
                // and up, with held false.
                pointerUp_ = true;
                pointerHeld_ = false;
                break;
            case Event::Kind::PointerMove: pointer_ = e.position; break;
            case Event::Kind::Text: text_ += e.text; break;
            case Event::Kind::Scroll: scroll_ += e.amount; break;
        }
    }
    queue_.clear();
}

}  // namespace engine
