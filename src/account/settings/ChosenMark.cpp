/*
 * Reads the button's state on each update, so the mark follows a change without being told.
 */
#include "account/settings/ChosenMark.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

void ChosenMark::Update() {
    engine::Node& node = GetNode();
    const auto* button = node.GetComponent<engine::Button>();
    if (engine::Node* mark = node.Find("Chosen"); mark && button) mark->SetActive(!button->Interactable());
}
