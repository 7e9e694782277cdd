#pragma once

#include <array>
#include <string>

#include "core/ui/MainMenuScreens.h"

class ButtonUIManager;
class ScrollViewSpawner;

namespace engine {
class Button;
class Node;
}  // namespace engine

// The layout of the store and the buddy list: a title bar with a back button, two tabs and a card
// holding the scrolling list. Stateless; the screen's component gives the tabs their actions.
class TabbedListTemplate {
public:
    struct Tabs {
        std::array<std::string, 2> names;
        std::array<std::string, 2> captions;
    };
    struct Parts {
        engine::Node* back;
        std::array<engine::Button*, 2> tabs;
    };

    // Builds the screen into root, wires the list's container and row template, and fills tabRow
    // (header = the title, the tab images, w_btn normal and y_btn selected).
    static Parts Build(engine::Node& root, MainMenuScreens id, const std::string& title, const Tabs& tabs,
                       ScrollViewSpawner& list, ButtonUIManager& tabRow);
};
