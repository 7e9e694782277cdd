#include "engine/platform/OverlayText.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::string OverlayText::Current() const {
    if (webView_.empty() || toast_.empty()) return webView_ + toast_;
    return webView_ + "\n" + toast_;
}

void OverlayText::Sync(Scene& scene) {
    const std::string shown = Current();
    if (!text_) {
        if (shown.empty()) return;
        Node& root = scene.CreateRoot("PlatformOverlay", true);
        Canvas::AddTo(root, kSortingOrder);
        Node& child = root.CreateChild("Text");
        child.AddComponent<RectTransform>().Stretch(40, 80, 40, 1000);
        auto& text = child.AddComponent<Text>();
        text.fontSize = 30;
        root_ = &root;
        text_ = &text;
    }
    if (text_->GetText() != shown) text_->SetText(shown);
    root_->SetActive(!shown.empty());
}

}  // namespace engine
