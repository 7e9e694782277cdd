#pragma once

#include <string>

#include "core/state/GlobalGameManager.h"
#include "core/ui/MessageScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "menu/home/MenuHandller.h"
#include "unit/menu/MenuFixture.h"

namespace hometest {

constexpr const char* kAcceptedLogin =
    R"({"status":true,"result":{"userId":"42","emailId":"asha@example.in","mainWallet":"100","winWallet":"50.5","referalCode":"ASHA42"}})";

// The game on the home screen: a stored player whose login refresh the local server accepts, or a
// guest for whom the test opens the home screen itself.
class HomeTest : public menutest::MenuTest {
protected:
    void StartSignedIn() {
        Reply("/login", kAcceptedLogin);
        StorePlayer("42");
        StartGame();
        Wait(2.2);
        ASSERT_TRUE(RunUntil([&] {
            return Sent("/getplayerProgress") == 1 && !Shows(MainMenuScreens::FetchingData) &&
                   Game().GetPlayerPersonalDetails().mainWallet == "100" && MenuHandller::instance;
        }));
        Wait(0.6);  // past the lock the refresh's screens took
    }
    void StartAsGuest() {
        StartGame();
        Wait(2.2);
        Menu().ShowScreen(MainMenuScreens::MainMenu);
        ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
        Wait(0.6);
    }

    GlobalGameManager& Game() { return *GlobalGameManager::instance; }
    MenuHandller& Home() { return *MenuHandller::instance; }

    // Taps the visible button of the screen bound to the event, as a finger would.
    void Press(const std::string& event) {
        ASSERT_NE(MenuHandller::instance, nullptr) << "no home screen for " << event;
        engine::Button* button = Find(Home().GetNode(), event);
        ASSERT_NE(button, nullptr) << event;
        button->Click();
    }
    static engine::Button* Find(engine::Node& node, const std::string& event) {
        if (!node.ActiveInHierarchy()) return nullptr;
        if (auto* b = node.GetComponent<engine::Button>(); b && b->eventName == event) return b;
        for (const auto& child : node.Children())
            if (engine::Button* b = Find(*child, event)) return b;
        return nullptr;
    }
    std::string PopUp() {
        return MessageScript::instance && MessageScript::instance->descText
                   ? MessageScript::instance->descText->GetText()
                   : "";
    }
    std::string StoredMatch() { return app->Prefs().GetString("MatchDetails", ""); }
};

}  // namespace hometest
