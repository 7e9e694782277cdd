/*
 * Finds the child by path and writes to its Text component in one call.
 */
#include "core/ui/ChildText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

void ChildText::Set(engine::Node& parent, const char* path, const std::string& text) {
    engine::Node* node = parent.Find(path);
    // A missing child gives a null label, so GetComponent is never called on a null node.
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}
