/*
 * Drives the chat, gift, settings and join request screens and the exit pop-up as a player would,
 * and checks what they send, store and leave open. Screens are opened through the UI manager,
 * tapped through their buttons or handlers, and judged by the fake links' records, the layers and
 * the log. Chat bubbles and gift flights are also started directly through ChatAndGiftDisplay and
 * sampled at set times. Taps share a short lock, so tests wait half a second between actions that
 * must both count, and skip the wait to prove that the second is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchUiFixture.h"
#include "core/ui/BackButtonHandller.h"
#include "core/ui/MessageScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "match/ui/ChatAndGiftDisplay.h"
#include "match/ui/ChatManager.h"
#include "match/ui/GiftManager.h"
#include "match/ui/Join_request_msg.h"
#include "match/ui/SetingsInGame.h"
#include "match/ui/TimedPopUp.h"

using matchuitest::FakeInGameLinks;
using matchuitest::MatchUiTest;
using Sent = FakeInGameLinks::Sent;
using Ids = std::vector<InGameScreens>;

namespace {

class OverlaysTest : public MatchUiTest {
protected:
    OverlaysTest() { Frames(1); }

    template <class T>
    T& Open(InGameScreens screen) {
        // Expects Layer1 to be empty beforehand: the first child is taken as the opened screen, so
        // an older screen below it would be returned instead.
        ui.ShowScreen(screen);
        Wait(0.5);  // past the lock of ShowScreen
        return *ui.GetLayers()[static_cast<size_t>(ScreenLayers::Layer1)]->GetChild(0)->GetComponent<T>();
    }
    engine::Node& Layer1Screen() const { return *ui.GetLayers()[0]->GetChild(0); }
    std::string TextOf(engine::Node& bubble) const {
        return bubble.GetChild(0)->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(OverlaysTest, ChatSendsTheLineAsTypedEvenBlanksAndCloses) {
    engine::Node& bubble = AddSeat("me", {0, 0});
    auto& chat = Open<ChatManager>(InGameScreens::Chat);
    chat.inputField->SetText("   ");
    chat.OnClickOnButton("send");
    // A chat line goes out with the player's own id as receiver and the title m; the three blanks
    // arrive untrimmed.
    EXPECT_EQ(links.sent, (std::vector<Sent>{{"me", "m", "   "}}));
    EXPECT_TRUE(bubble.ActiveSelf());  // own messages show when sent
    Frames(1);
    EXPECT_TRUE(Screens(ScreenLayers::Layer1).empty());
}

TEST_F(OverlaysTest, EmptyChatLineAsksForAMessageAndTheChatStays) {
    auto& chat = Open<ChatManager>(InGameScreens::Chat);
    chat.OnClickOnButton("send");
    Frames(1);
    EXPECT_TRUE(links.sent.empty());
    // Layer1 holds the chat alone, so the message pop-up checked next lives on another layer.
    EXPECT_EQ(Screens(ScreenLayers::Layer1), Ids{InGameScreens::Chat});
    ASSERT_NE(MessageScript::instance, nullptr);
    EXPECT_EQ(MessageScript::instance->descText->GetText(), "Please enter any message to send");
    EXPECT_EQ(MessageScript::instance->okButtonText->GetText(), "OK");
}

TEST_F(OverlaysTest, ChatPhraseSendsItsTextAndASecondTapInTheLockIsRefused) {
    Open<ChatManager>(InGameScreens::Chat);
    engine::Node* phrase = Layer1Screen().Find("Panel/Phrases/Phrase1");
    ASSERT_NE(phrase, nullptr);
    phrase->GetComponent<engine::Button>()->Click();
    // No frame runs between the two clicks, so the second falls inside the lock taken by the first
    // and only one message is recorded.
    phrase->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(links.sent, (std::vector<Sent>{{"me", "m", "Well played!"}}));
    EXPECT_TRUE(log.Contains("Button is lock"));
}

TEST_F(OverlaysTest, ChatUnknownEventAndMissingPhraseText) {
    auto& chat = Open<ChatManager>(InGameScreens::Chat);
    chat.OnClickOnButton("dance");
    EXPECT_TRUE(log.Contains("UnHandlled Event found in ChatManager = dance"));
    EXPECT_EQ(Screens(ScreenLayers::Layer1), Ids{InGameScreens::Chat});
    // Lets any lock from the first click run out, so that the next call is judged on its missing
    // text alone.
    Wait(0.5);
    // Without a phrase text nothing is sent, yet the chat closes, unlike the empty typed line,
    // which keeps it open.
    chat.OnClickOnChatTemplate(nullptr);
    EXPECT_TRUE(links.sent.empty());
    EXPECT_TRUE(Screens(ScreenLayers::Layer1).empty());
}

TEST_F(OverlaysTest, GiftWithoutATargetSeatSendsNothingAndCloses) {
    Open<GiftManager>(InGameScreens::Gift);
    Layer1Screen().Find("Panel/Gifts/rose")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(links.sent.empty());
    EXPECT_TRUE(log.Contains("no seat chosen for the gift"));
    EXPECT_TRUE(Screens(ScreenLayers::Layer1).empty());
}

TEST_F(OverlaysTest, GiftGoesToTheChosenSeatByItsPictureName) {
    links.giftTarget = "p2";
    Open<GiftManager>(InGameScreens::Gift);
    Layer1Screen().Find("Panel/Gifts/laddoo")->GetComponent<engine::Button>()->Click();
    // A gift goes out with the title c and the name of its picture as the text, here laddoo, to
    // the seat set as gift target.
    EXPECT_EQ(links.sent, (std::vector<Sent>{{"p2", "c", "laddoo"}}));
    Frames(1);
    Open<GiftManager>(InGameScreens::Gift).OnClickOnGiftIcon(nullptr);
    // Still the one laddoo: a missing icon is logged and adds no message.
    EXPECT_EQ(links.sent.size(), 1u);
    EXPECT_TRUE(log.Contains("gift icon without a gift picture"));
}

TEST_F(OverlaysTest, OwnEchoFromTheServerIsIgnored) {
    engine::Node& mine = AddSeat("me", {0, 0});
    engine::Node& theirs = AddSeat("p2", {0, 300});
    // The sender is the own user, whose messages were already shown when sent, so showing the echo
    // would repeat them.
    ChatAndGiftDisplay::ShowReceived("me", "me", "m", "hello");
    EXPECT_FALSE(mine.ActiveSelf());
    ChatAndGiftDisplay::ShowReceived("p2", "p2", "m", "hi there");
    EXPECT_TRUE(theirs.ActiveSelf());
    EXPECT_EQ(TextOf(theirs), "hi there");
}

TEST_F(OverlaysTest, ChatBubbleGrowsStaysAndHidesAtItsRestScale) {
    engine::Node& bubble = AddSeat("p2", {0, 300});
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts("p2", "p2", "m", "Good luck!");
    // Growth starts from zero in the same call, before a frame has run. The later checks find full
    // size at 0.45 s and a hidden bubble by 3.65 s.
    EXPECT_EQ(bubble.LocalScale().x, 0.f);
    Wait(0.45);
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 1.f);
    Wait(3.2);
    EXPECT_FALSE(bubble.ActiveSelf());
    // The scale is back at 1 although the bubble is hidden, so the next run starts from the right
    // rest size.
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 1.f);
}

TEST_F(OverlaysTest, SecondBubbleWhileTheFirstRunsKeepsTheRestScale) {
    engine::Node& bubble = AddSeat("p2", {0, 300});
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts("p2", "p2", "m", "one");
    Wait(0.2);  // half grown
    // The bubble is at a partial scale here. Were that taken as its rest scale, it would end this
    // run too small, and so would every later one.
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts("p2", "p2", "m", "two");
    EXPECT_EQ(TextOf(bubble), "two");
    // This is 3.4 s after the first message but 3.2 s after the second, so the first run's end
    // must not hide the bubble. Half a second more ends the second run too.
    Wait(3.2);  // past the first run's end: the second one still shows
    EXPECT_TRUE(bubble.ActiveSelf());
    Wait(0.5);
    EXPECT_FALSE(bubble.ActiveSelf());
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 1.f);
    // A third run on the same bubble shows that the overlap left no wrong scale behind.
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts("p2", "p2", "m", "three");
    Wait(0.45);
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 1.f);
}

TEST_F(OverlaysTest, GiftFliesFromSenderToReceiverAndGoes) {
    AddSeat("me", {-200, -400});
    AddSeat("p2", {200, 400});
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts("me", "p2", "c", "rose");
    // The flying icon is a child of the second layer, not of either seat, so that layer's child
    // count tells whether a gift is under way.
    engine::Node& layer2 = *ui.GetLayers()[1];
    ASSERT_EQ(layer2.ChildCount(), 1u);
    engine::Node& icon = *layer2.GetChild(0);
    EXPECT_EQ(icon.GetComponent<engine::Image>()->Sprite().path, "Gift/rose");
    Wait(0.45);
    // By 0.45 s the icon has reached the receiver's gift position at full size; 1.6 s later, at
    // about 2.05 s, it has been removed.
    EXPECT_NEAR(icon.Position().x, 200, 0.5);
    EXPECT_NEAR(icon.Position().y, 400, 0.5);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.f);
    Wait(1.6);
    EXPECT_EQ(layer2.ChildCount(), 0u);
}

// The four texts after the name are passed in this order to WaitAndShowChatsAndGifts; the name
// becomes the suffix of the test's name.
struct DropCase {
    const char* name;
    const char* sender;
    const char* receiver;
    const char* title;
    const char* desc;
};

class DisplayDropTest : public OverlaysTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DisplayDropTest, ShowsNothing) {
    engine::Node& mine = AddSeat("me", {0, 0});
    AddSeat("p2", {0, 300});
    const DropCase& c = GetParam();
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts(c.sender, c.receiver, c.title, c.desc);
    // An empty second layer rules out a gift flight, and the hidden own bubble rules out the text
    // being shown there as chat.
    EXPECT_EQ(ui.GetLayers()[1]->ChildCount(), 0u);
    EXPECT_FALSE(mine.ActiveSelf());
}

// Each row differs in one argument from a rose sent by me to p2, which does fly, so a failure
// points at that argument. Gift/rose is the sprite path of a real gift, but as a gift name it must
// be refused.
INSTANTIATE_TEST_SUITE_P(Display, DisplayDropTest,
                         ::testing::Values(DropCase{"UnknownSender", "ghost", "p2", "c", "rose"},
                                           DropCase{"UnknownReceiver", "me", "ghost", "c", "rose"},
                                           DropCase{"UnknownGift", "me", "p2", "c", "bomb"},
                                           DropCase{"GiftNameIsAPath", "me", "p2", "c",
                                                    "../../../etc/passwd"},
                                           DropCase{"GiftNameWithFolder", "me", "p2", "c", "Gift/rose"},
                                           DropCase{"OtherTitle", "me", "p2", "x", "rose"}),
                         [](const auto& info) { return std::string(info.param.name); });

class InGameSettingsTest : public OverlaysTest {
protected:
    SetingsInGame& OpenSettings() {
        auto& settings = Open<SetingsInGame>(InGameScreens::Settings);
        return settings;
    }
    void Flip(engine::Button* button) {
        // The wait carries the next flip past the tap lock; two flips in a row would otherwise
        // count as one.
        button->Click();
        Wait(0.5);
    }
    bool MusicPlaying() const { return sound.bgMusic->IsPlaying(); }
};

TEST_F(InGameSettingsTest, MusicSwitchTurnsTheMusicOnAndOffInAMatch) {
    // The setting and the sound are both off before the screen opens, so the first flip must turn
    // both on.
    managerLinks.settings.isMusicOn = false;
    sound.StopbgSound();
    auto& settings = OpenSettings();
    EXPECT_EQ(settings.musicImage->Sprite().path, "Toggles/off");
    Flip(settings.musicButton.Get());
    EXPECT_TRUE(managerLinks.settings.isMusicOn);
    EXPECT_EQ(settings.musicImage->Sprite().path, "Toggles/on");
    EXPECT_TRUE(MusicPlaying());
    Flip(settings.musicButton.Get());
    EXPECT_FALSE(MusicPlaying());
    // One store for each of the two flips, and none for opening the screen.
    EXPECT_EQ(links.settingsStored, 2);
}

TEST_F(InGameSettingsTest, VibrationSwitchGoesThroughTheSoundManager) {
    auto& settings = OpenSettings();
    EXPECT_FALSE(sound.isVibrate);
    Flip(settings.vibrationButton.Get());
    EXPECT_TRUE(managerLinks.settings.vibration);
    // The stored setting and the sound manager's own flag must change together.
    EXPECT_TRUE(sound.isVibrate);
}

TEST_F(InGameSettingsTest, ChatSwitchTellsTheSeatsAndNotificationOnlyStores) {
    std::vector<bool> heard;
    // The event belongs to the settings type rather than to one screen, so the listener can be
    // added before the screen exists. The connection is held until the test ends.
    auto listener = SettingsData::OnChatOnEvent.Add([&](bool on) { heard.push_back(on); });
    auto& settings = OpenSettings();
    Flip(settings.gameChatButton.Get());
    Flip(settings.gameChatButton.Get());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    Flip(settings.notificationButton.Get());
    EXPECT_TRUE(managerLinks.settings.notification);
    // Still the two chat flips: the notification switch is stored without raising the chat event.
    EXPECT_EQ(heard.size(), 2u);
    settings.BackButton->Click();
    Frames(1);
    EXPECT_TRUE(Screens(ScreenLayers::Layer1).empty());
}

TEST_F(OverlaysTest, JoinRequestAnswersOnceAndClosesFirst) {
    int accepted = 0;
    ui.Show_JoinRequest_Message(
        "Ravi wants to join your room",
        [&] {
            // The pop-up must already be closed when the answer runs, so that an answer which
            // opens another screen does not meet it.
            EXPECT_FALSE(ui.IsScreenActive(InGameScreens::JoinRequest_msg));
            ++accepted;
        },
        nullptr, "Accept", "Decline");
    ASSERT_NE(Join_request_msg::instance, nullptr);
    EXPECT_EQ(Join_request_msg::instance->yesButtonText->GetText(), "Accept");
    EXPECT_TRUE(Join_request_msg::instance->dualbuttonPopUp->ActiveSelf());
    EXPECT_FALSE(Join_request_msg::instance->singleButtonPopUp->ActiveSelf());
    Join_request_msg& popUp = *Join_request_msg::instance;
    popUp.OnClickOnYes();
    // The pop-up object is still there because no frame has run since the first answer; the repeat
    // must not call the callback again.
    popUp.OnClickOnYes();
    EXPECT_EQ(accepted, 1);
    Frames(1);
    EXPECT_EQ(Join_request_msg::instance, nullptr);
}

class InGameBackKeyTest : public OverlaysTest {
protected:
    InGameBackKeyTest() { root.AddComponent<BackButtonHandller>(); }
    // One frame runs with the key down so that the handler sees the press. The release and the
    // half second after it make the next call a new press outside the lock.
    void PressBack() {
        app.GetInput().QueueKeyDown("back");
        app.RunFrame();
        app.GetInput().QueueKeyUp("back");
        Wait(0.5);
    }
};

TEST_F(InGameBackKeyTest, BackClosesTheTopScreenAndLeavesTheJoinRequestUnanswered) {
    bool answered = false;
    ui.ShowScreen(InGameScreens::Chat);
    // Both answers set the same flag, so closing with the back key is caught whether it would
    // accept or decline.
    ui.Show_JoinRequest_Message(
        "Ravi wants to join", [&] { answered = true; }, [&] { answered = true; }, "Accept", "Decline");
    Wait(0.5);
    PressBack();
    EXPECT_FALSE(ui.IsScreenActive(InGameScreens::JoinRequest_msg));
    EXPECT_FALSE(answered);
    EXPECT_TRUE(ui.IsScreenActive(InGameScreens::Chat));
    // Each press closes one screen: the first took the join request, this one takes the chat
    // beneath it.
    PressBack();
    EXPECT_FALSE(ui.IsScreenActive(InGameScreens::Chat));
}

TEST_F(InGameBackKeyTest, BackOnTheExitPopUpAnswersNo) {
    ui.OnClickOnButton("back");
    Wait(0.5);
    PressBack();
    EXPECT_FALSE(ui.IsScreenActive(InGameScreens::Message));
    // No recorded call means that neither leaving the table nor the winner screen was asked for.
    EXPECT_TRUE(links.calls.empty());
}

}  // namespace
