#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Node;
class Scene;
class Text;

// The line the placeholders show over the game (an open web view, a toast): a persistent canvas root
// "PlatformOverlay" with one Text, made the first time there is something to show. Sync() in the
// platform step brings the node in line with Current().
class OverlayText {
public:
    static constexpr int kSortingOrder = 1000;  // above every screen

    void SetWebView(std::string text) { webView_ = std::move(text); }
    void SetToast(std::string text) { toast_ = std::move(text); }
    // The web view's line, then the toast's; empty when nothing is shown.
    std::string Current() const;
    void Sync(Scene& scene);

private:
    std::string webView_;
    std::string toast_;
    Ref<Node> root_;
    Ref<Text> text_;
};

}  // namespace engine
