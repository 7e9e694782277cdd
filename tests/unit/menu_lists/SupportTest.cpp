// The support form against a local server: too short a text (UTF-16 units, blanks counted), the body
// sent with its one-blank title and non-ASCII text as escapes, each reply and back to Settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "menu/support/SupportUiManager.h"
#include "unit/menu_lists/ListScreensFixture.h"

namespace {

constexpr const char* kSupport = "/support";

class SupportTest : public liststest::ListScreenTest {
protected:
    // The wait lets the button lock taken on opening run out, so that the first submit is
    // accepted.
    SupportUiManager& OpenSupport() {
        StartSignedIn();
        SupportUiManager& support = Open<SupportUiManager>(MainMenuScreens::Support);
        Wait(0.6);
        return support;
    }
    void Submit(SupportUiManager& support, const std::string& text) {
        support.inputField->SetText(text);
        Tap(support.GetNode(), "submit");
    }
    // Submits and waits for the reply's pop-up.
    std::string SubmitAndAnswer(SupportUiManager& support, const std::string& text) {
        // Counting from here ties the wait to this submission, since earlier ones stay in the
        // server's list. The pop-up is read before OK closes it, and the last wait frees the
        // buttons for the next submit.
        const size_t sent = Sent(kSupport);
        Submit(support, text);
        EXPECT_TRUE(RunUntil([&] { return Sent(kSupport) == sent + 1 && !PopUp().empty(); }));
        EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
        const std::string shown = PopUp();
        PressOk();
        Wait(0.6);
        return shown;
    }
};

TEST_F(SupportTest, ATextUnderTenUnitsOnlyShowsTheToast) {
    SupportUiManager& support = OpenSupport();
    // 9 characters; and 5 characters of which 4 lie beyond the basic plane, 9 units in all.
    for (const std::string text : {"123456789", "a😀😀😀😀"}) {
        capture->Clear();
        Submit(support, text);
        EXPECT_TRUE(capture->Contains(std::string("toast: ") + SupportUiManager::kTooShort)) << text;
        Wait(0.6);
    }
    // The length is checked before anything is sent and before the loading screen comes up.
    EXPECT_EQ(Sent(kSupport), 0u);
    EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
}

TEST_F(SupportTest, TenUnitsAreSentWithTheBlankTitleAndEachReplyIsShownWhileTheTextStays) {
    // Success "2" brings the game's own thanks and the server's message is passed over; with the
    // other values tested below, the server's message is shown.
    Reply(kSupport, R"({"status":true,"success":"2","message":"ignored"})");
    SupportUiManager& support = OpenSupport();
    EXPECT_EQ(SubmitAndAnswer(support, "abcd efghi"), SupportUiManager::kThanks);
    EXPECT_EQ(LastBody(kSupport), R"({"userId":"42","title":" ","message":"abcd efghi"})");
    EXPECT_EQ(support.inputField->GetText(), "abcd efghi");

    EXPECT_EQ(SubmitAndAnswer(support, "खेल में दिक्कत"), SupportUiManager::kThanks);
    EXPECT_EQ(LastBody(kSupport),
              R"({"userId":"42","title":" ","message":"\u0916\u0947\u0932 \u092E\u0947\u0902 )"
              R"(\u0926\u093F\u0915\u094D\u0915\u0924"})");

    // A refusal and a success of 1 both show the message word for word. An empty body and one that
    // is not JSON share one text.
    const std::vector<std::pair<std::string, std::string>> replies = {
        {R"({"status":false,"success":"0","message":"Please write at least 10 characters"})",
         "Please write at least 10 characters"},
        {R"({"status":true,"success":1,"message":"Saved"})", "Saved"},
        {"", SupportUiManager::kNoReply},
        {"<html>", SupportUiManager::kNoReply},
    };
    for (const auto& [reply, shown] : replies) {
        Reply(kSupport, reply);
        EXPECT_EQ(SubmitAndAnswer(support, "a message of some length"), shown) << reply;
    }
}

TEST_F(SupportTest, OfflineTheErrorTextShowsAndBackOpensSettings) {
    SupportUiManager& support = OpenSupport();
    // Cut after the form is open, so the failure belongs to the submit alone.
    app->Network().Force(false);
    Submit(support, "a message of some length");
    // The tap's own frame puts the loading screen up; it must be gone again by the time the error
    // shows.
    EXPECT_TRUE(Shows(MainMenuScreens::LoadingScreen));
    ASSERT_TRUE(RunUntil([&] { return !PopUp().empty(); }));
    EXPECT_EQ(PopUp(), "Internet Connection not available.");
    EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
    PressOk();
    Wait(0.6);
    Tap(support.GetNode(), "back");
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::Settings); }));
}

}  // namespace
