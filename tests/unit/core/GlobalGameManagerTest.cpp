#include <gtest/gtest.h>

#include "core/state/DummyScript.h"
#include "core/state/GlobalGameManager.h"
#include "engine/render/Camera.h"
#include "support/LocalHttpServer.h"
#include "unit/core/DefaultRecordTexts.h"
#include "unit/core/GameFixture.h"

namespace {

using coretest::GameTest;

using namespace coretest;

const std::string kPlayer =
    R"({"userId":"42","userName":"Asha","emailId":"a@b.in","mobileNo":"9876543210","password":"",)"
    R"("referralCode":"R1","socialId":"","coins":"10","bonus":"1","winWallet":"2","mainWallet":"3","loginType":2,)"
    R"("isKycApproved":true,"isMobileVerified":true,"totalWin":5,"totalLoss":6,"imageUrl":"http://x"})";

TEST_F(GameTest, FirstStartOnAnEmptyStoreUsesDefaultsAndStoresNothing) {
    auto& a = StartGame();
    auto* ggm = GlobalGameManager::instance;
    ASSERT_NE(ggm, nullptr);
    EXPECT_EQ(ggm->GetPlayerPersonalDetails().userName, "Guest");
    EXPECT_EQ(ggm->GetPlayerPersonalDetails().imageUrl, kAvatar);
    EXPECT_TRUE(ggm->GetSettingsData().isMusicOn);
    EXPECT_EQ(ggm->GetMatchDetails().numberOfPlayers, 2);
    ASSERT_NE(ggm->LiveScene(), nullptr);
    EXPECT_EQ(ggm->LiveScene()->Name(), "MainMenu");
    EXPECT_EQ(ggm->GetSceneName(), GameScenes::MainMenu);
    EXPECT_EQ(ggm->sceneTemplates[1].name, "InGame0");
    EXPECT_TRUE(ggm->IsGameJustOpened());
    for (const char* key : {"PlayerPersonalDetails", "PlayerProgressData", "SettingsData", "MatchDetails"})
        EXPECT_FALSE(a.Prefs().HasKey(key)) << key;
    EXPECT_EQ(a.Prefs().GetInt("firsttime4", 0), 1);
    // 720 × 1280: 5 ÷ 1.5 × 1280 ÷ 720
    EXPECT_NEAR(engine::Camera::Main(a.GetScene())->orthographicSize, 5.0 / 1.5 * 1280.0 / 720.0, 1e-5);
}

TEST_F(GameTest, TheStoredTokenSetPicksTheInGameTemplate) {
    for (auto [stored, expected] :
         {std::pair{2, "InGame2"}, {3, "InGame3"}, {4, "InGame0"}, {-1, "InGame0"}}) {
        Prepare([&](auto& prefs, auto&) { prefs.SetInt("tokennumber", stored); });
        StartGame();
        EXPECT_EQ(GlobalGameManager::instance->sceneTemplates[1].name, expected) << stored;
        StopGame();
    }
}

TEST_F(GameTest, UnreadableRecordsAreResetAndStored) {
    Prepare([](auto& prefs, auto&) {
        prefs.SetString("PlayerPersonalDetails", "not json");
        prefs.SetString("PlayerProgressData", R"({"profilePicture":"a","socialId":"","winMatches":[1,2]})");
        prefs.SetString("SettingsData", R"({"isMusicOn":false})");
        prefs.SetString("MatchDetails",
                        R"({"roomId":"r","tableId":"t","numberOfPlayers":"x","isQuickMode":true,)"
                        R"("isRoomCreator":false,"gameMode":1,"userChoosenColor":0})");
    });
    auto& a = StartGame();
    EXPECT_TRUE(capture->Contains("Error while parsing player personal details = not json exception = "));
    EXPECT_EQ(Stored("PlayerPersonalDetails"), kDefaultPersonal);
    EXPECT_EQ(Stored("PlayerProgressData"), kDefaultProgress);
    EXPECT_EQ(Stored("SettingsData"), kDefaultSettings);
    EXPECT_EQ(Stored("MatchDetails"), kDefaultMatch);
    EXPECT_EQ(GlobalGameManager::instance->GetMatchDetails().tableId, "");
    EXPECT_EQ(a.Prefs().GetInt("firsttime4", 0), 1);
}

TEST_F(GameTest, ReadableRecordsLoadAndStayAsStored) {
    const std::string match =
        R"({"roomId":"r9","tableId":"T-1","numberOfPlayers":4,"isQuickMode":true,)"
        R"("isRoomCreator":true,"gameMode":2,"userChoosenColor":3,"entryAmount":"10.00"})";
    Prepare([&](auto& prefs, auto&) {
        prefs.SetString("PlayerPersonalDetails", kPlayer);
        prefs.SetString("MatchDetails", match);
    });
    StartGame();
    auto* ggm = GlobalGameManager::instance;
    const auto& p = ggm->GetPlayerPersonalDetails();
    EXPECT_EQ(p.userId, "42");
    EXPECT_EQ(p.loginType, LoginType::google);
    EXPECT_TRUE(p.isKycApproved);
    EXPECT_EQ(p.totalWin, 0);        // not read back
    EXPECT_EQ(p.imageUrl, kAvatar);  // not read back
    const auto& m = ggm->GetMatchDetails();
    EXPECT_EQ(m.tableId, "T-1");
    EXPECT_EQ(m.gameMode, GameMode::PlAY_WITH_FRIENDS);
    EXPECT_EQ(m.userChoosenColor, BoardColors::RED);
    EXPECT_EQ(m.entryAmount, "0");
    EXPECT_EQ(Stored("MatchDetails"), match);
    EXPECT_EQ(Stored("PlayerPersonalDetails"), kPlayer);
}

TEST_F(GameTest, FirstRunWipesBeforeTheRecordsAreRead) {
    Prepare([](auto& prefs, auto&) { prefs.SetString("PlayerPersonalDetails", kPlayer); }, false);
    StartGame();
    EXPECT_EQ(GlobalGameManager::instance->GetPlayerPersonalDetails().userId, "");
    EXPECT_FALSE(app->Prefs().HasKey("PlayerPersonalDetails"));
    EXPECT_EQ(app->Prefs().GetInt("firsttime4", 0), 1);
}

TEST_F(GameTest, PasswordLivesInTheCredentialStoreOnly) {
    std::string legacy = kPlayer;
    legacy.replace(legacy.find(R"("password":"")"), 13, R"("password":"old-secret")");
    Prepare([&](auto& prefs, auto&) { prefs.SetString("PlayerPersonalDetails", legacy); });
    StartGame();
    auto* ggm = GlobalGameManager::instance;
    EXPECT_EQ(ggm->GetPlayerPersonalDetails().password, "old-secret");
    for (const auto& line : capture->Lines()) EXPECT_EQ(line.find("old-secret"), std::string::npos) << line;

    auto details = ggm->GetPlayerPersonalDetails();
    details.password = "new-secret";
    ggm->SetPlayerPersonalDetails(details);
    EXPECT_EQ(Stored("PlayerPersonalDetails").find("secret"), std::string::npos);
    EXPECT_EQ(app->Credentials().Get(PlayerPrefsData::kPasswordSecret), "new-secret");
    for (const auto& line : capture->Lines()) EXPECT_EQ(line.find("new-secret"), std::string::npos) << line;
    StopGame();

    // The next start takes the password from the credential store.
    StartGame();
    EXPECT_EQ(GlobalGameManager::instance->GetPlayerPersonalDetails().password, "new-secret");
    // Deleting every preference also forgets it.
    app->Prefs().DeleteAll();
    EXPECT_FALSE(app->Credentials().Get(PlayerPrefsData::kPasswordSecret));
}

TEST_F(GameTest, SettersStoreTheirTexts) {
    StartGame();
    auto* ggm = GlobalGameManager::instance;
    auto settings = ggm->GetSettingsData();
    settings.vibration = true;
    ggm->SetSettingsData(settings);
    EXPECT_NE(Stored("SettingsData").find(R"("vibration":true)"), std::string::npos);

    auto match = ggm->GetMatchDetails();
    match.tableId = "T-9";
    match.RoomType = "Ödön";
    ggm->SetMatchDetails(match);
    EXPECT_NE(Stored("MatchDetails").find(R"("tableId":"T-9")"), std::string::npos);
    EXPECT_NE(Stored("MatchDetails").find(R"("RoomType":"Ödön")"), std::string::npos);  // typed: UTF-8

    auto personal = ggm->GetPlayerPersonalDetails();
    personal.userName = "Ödön";
    ggm->SetPlayerPersonalDetails(personal);
    EXPECT_NE(Stored("PlayerPersonalDetails").find(R"("userName":"\u00D6d\u00F6n")"), std::string::npos);

    ggm->SetUserId("77");
    EXPECT_EQ(ggm->GetPlayerPersonalDetails().userId, "77");
    EXPECT_EQ(Stored("PlayerPersonalDetails").find("77"), std::string::npos);
}

TEST_F(GameTest, LoadSceneSwapsTheLiveTemplate) {
    StartGame();
    auto* ggm = GlobalGameManager::instance;
    engine::Ref<engine::Node> menu = ggm->LiveScene();
    bool called = false;
    ggm->LoadScene(GameScenes::InGame, [&] { called = true; });
    EXPECT_EQ(ggm->GetSceneName(), GameScenes::InGame);
    EXPECT_EQ(ggm->LiveScene()->Name(), "InGame0");
    ASSERT_TRUE(ggm->OnSceneLoaded());
    ggm->OnSceneLoaded()();
    EXPECT_TRUE(called);
    app->RunFrame();
    EXPECT_FALSE(menu);  // gone at the end of the frame
    ggm->LoadScene(GameScenes::MainMenu);
    EXPECT_FALSE(ggm->OnSceneLoaded());
    ASSERT_NE(GlobalGameManager::instance, nullptr);  // persistent
}

TEST_F(GameTest, LogOutResetsThePlayerInMemoryOnly) {
    Prepare([](auto& prefs, auto&) { prefs.SetString("PlayerPersonalDetails", kPlayer); });
    StartGame();
    auto* ggm = GlobalGameManager::instance;
    EXPECT_TRUE(ggm->CheckUserVerification());
    ggm->GetPlayerProgressData().Count(GameMode::ONLINE, MatchCounters::QuickWin) = 3;
    ggm->LogOut();
    const auto& p = ggm->GetPlayerPersonalDetails();
    EXPECT_EQ(p.userName, "Guest");
    EXPECT_EQ(p.userId, "");
    EXPECT_EQ(p.mainWallet, "000");
    EXPECT_FALSE(p.isKycApproved);
    EXPECT_EQ(p.loginType, LoginType::google);  // kept
    EXPECT_TRUE(p.isMobileVerified);            // kept
    EXPECT_EQ(ggm->GetPlayerProgressData().winMatches, PlayerProgressData::Counters{});
    EXPECT_EQ(GlobalGameManager::userProfileSprite.path, "user_icon/user");
    EXPECT_EQ(Stored("PlayerPersonalDetails"), kPlayer);
    EXPECT_FALSE(ggm->CheckUserVerification());
}

TEST_F(GameTest, DummyScriptWipesTheStoreOnItsFirstFrame) {
    Prepare([](auto& prefs, auto&) { prefs.SetString("PlayerPersonalDetails", kPlayer); });
    StartGame();
    app->GetScene().CreateRoot("Dummy").AddComponent<DummyScript>();
    EXPECT_TRUE(app->Prefs().HasKey("PlayerPersonalDetails"));
    app->RunFrame();
    EXPECT_FALSE(app->Prefs().HasKey("PlayerPersonalDetails"));
}

// The referral summary asks the API host; rows count only when they are referral income.
TEST_F(GameTest, EarningsSummaryCountsOnlyReferralIncome) {
    const std::string history = R"({"success":1,"message":"ok","status":true,"data":[[
        {"fromUserId":7,"amount":50,"created":"2024-01-02T10:00:00"},
        {"fromUserId":7,"amount":20,"netamt":5,"referalAmountBy":"Referral","created":"2024-01-03T10:00:00"},
        {"fromUserId":7,"amount":30,"netamt":0,"created":"2024-01-04T10:00:00"},
        {"fromUserId":7,"amount":0,"created":"2024-01-05T10:00:00"},
        {"fromUserId":7,"amount":40,"referalAmountBy":"SpinWheel","created":"2024-01-06T10:00:00"},
        {"fromUserId":7,"amount":60,"referalAmountBy":"Signup"},
        {"amount":70,"created":"2024-01-07T10:00:00"},
        {"fromUserId":7,"amount":80,"isWin":"Win","betvalue":10}
      ],[],[{"fromUserId":"8","amount":"2.5"}]]})";
    std::atomic<bool> broken = false;
    testing_support::LocalHttpServer server([&](const testing_support::HttpRequestSeen& r) {
        testing_support::HttpReply reply;
        reply.body = broken                          ? "<html>busy</html>"
                     : r.target == "/referall_count" ? R"({"referal_count":3})"
                                                     : history;
        return reply;
    });
    overrides = {{"apiBaseUrl", server.Url("")}};
    Prepare([](auto& prefs, auto&) { prefs.SetString("PlayerPersonalDetails", kPlayer); });
    StartGame();
    GlobalGameManager::total_referal_count = 0;
    GlobalGameManager::total_ref_earning = 0.0f;
    GlobalGameManager::instance->GetPlayerProgressData();
    ASSERT_TRUE(RunUntil([&] { return capture->Contains("all data count  = 9"); }));
    ASSERT_TRUE(RunUntil([&] { return GlobalGameManager::total_referal_count == 3; }));
    EXPECT_FLOAT_EQ(GlobalGameManager::total_ref_earning.value_or(-1), 72.5f);  // 50 + 20 + 2.5
    EXPECT_TRUE(capture->Contains("transaction lenth  =  3"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.body, "userId=42");
        EXPECT_EQ(r.Header("x-access-token"), "");
    }

    // An unreadable reply leaves the values as they are.
    capture->Clear();
    broken = true;
    GlobalGameManager::instance->SetPlayerProgressData(std::nullopt, false);
    ASSERT_TRUE(
        RunUntil([&] { return server.RequestCount() == 4 && capture->Contains("transaction responce"); }));
    ASSERT_TRUE(RunUntil([&] { return capture->Contains("Referal count responce = <html>"); }));
    EXPECT_FLOAT_EQ(GlobalGameManager::total_ref_earning.value_or(-1), 72.5f);
    EXPECT_EQ(GlobalGameManager::total_referal_count, 3);
}

}  // namespace
