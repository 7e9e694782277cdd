/*
 * Opens a menu screen, works its buttons and reads back what it shows as plain text. Open runs
 * frames until the screen's component exists, Tap and PressOk click buttons found by event name,
 * and Rows and LastBody give strings to compare with the drawn list and the request sent. The app,
 * menu and server come from HomeTest, and tests sign in before opening a screen.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ui/ScreenScript.h"
#include "engine/ui/Text.h"
#include "unit/menu_home/HomeFixture.h"

namespace liststest {

// A signed-in player on one of the menu's list and form screens, opened as its caller would.
class ListScreenTest : public hometest::HomeTest {
protected:
    // Opens the screen and waits until its component is there.
    template <class Component>
    Component& Open(MainMenuScreens screen) {
        Menu().ShowScreen(screen);
        EXPECT_TRUE(RunUntil([&] { return Screen<Component>(screen) != nullptr; }));
        return *Screen<Component>(screen);
    }
    // Null while the menu or the screen is not there, so it can be polled during a change of
    // screens.
    template <class Component>
    Component* Screen(MainMenuScreens screen) {
        ScreenScript* shown = MainMenuController::instance ? Menu().GetScreen(screen) : nullptr;
        return shown ? shown->GetNode().template GetComponent<Component>() : nullptr;
    }
    void Tap(engine::Node& screen, const std::string& event) {
        engine::Button* button = Find(screen, event);
        ASSERT_NE(button, nullptr) << event;
        button->Click();
        app->RunFrame();
    }
    void PressOk() {
        ASSERT_NE(MessageScript::instance, nullptr);
        engine::Button* ok = Find(MessageScript::instance->GetNode(), "ok");
        ASSERT_NE(ok, nullptr);
        ok->Click();
        // Waits the message out, so a later PopUp() cannot read the old text.
        ASSERT_TRUE(RunUntil([&] { return MessageScript::instance == nullptr; }));
    }
    static std::string TextOf(engine::Node& row, const char* child) {
        engine::Node* node = row.Find(child);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Each live row under the container, its children's texts joined by " | ".
    static std::vector<std::string> Rows(engine::Node* container, const std::vector<const char*>& children) {
        std::vector<std::string> rows;
        if (!container) return rows;
        for (const auto& row : container->Children()) {
            // Destroyed rows may still be among the children and would mix with their
            // replacements.
            if (row->IsMarkedForDestroy()) continue;
            std::string line;
            // An empty first text brings no separator: "", "A", "10" gives "A | 10".
            for (const char* child : children) line += (line.empty() ? "" : " | ") + TextOf(*row, child);
            rows.push_back(line);
        }
        return rows;
    }
    // The latest matching request wins; empty if there was none.
    std::string LastBody(const std::string& path) {
        std::string body;
        for (const auto& r : server.Requests())
            if (r.target == path) body = r.body;
        return body;
    }
};

}  // namespace liststest
