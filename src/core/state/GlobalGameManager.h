#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/prefs/PlayerPrefsData.h"
#include "core/records/MatchDetails.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/records/PlayerProgressData.h"
#include "core/records/SettingsData.h"
#include "core/state/GameScenes.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Task.h"

// The one application-state object: lives on a persistent root for the whole run, outside both scene
// templates. At creation it reads the four stored records (resetting and storing any unreadable one)
// and fits the camera; on its first frame it creates the main-menu template. It swaps the templates,
// owns the records behind storing setters, carries the values that pass a choice from one screen or
// template to the next, keeps the referral summary and resets the player on logout.
class GlobalGameManager : public engine::Behaviour {
public:
    // Template data: the scene templates by GameScenes and the in-game template of each token set.
    struct Templates {
        std::array<engine::Template, 2> sceneTemplates;
        std::array<engine::Template, 4> inGameTemplates;
    };

    explicit GlobalGameManager(Templates templates);

    static inline GlobalGameManager* instance = nullptr;
    static inline engine::SpriteRef userProfileSprite;
    static inline bool isPreviousMatchTableFound = false;
    static inline int32_t total_referal_count = 0;
    static inline std::optional<float> total_ref_earning = 0.0f;

    // Templates and template state.
    std::array<engine::Template, 2> sceneTemplates;
    std::array<engine::Template, 4> inGameTemplates;

    // Values carried between screens and templates.
    int ONLINE_PLAYERS = 1;
    int PRIVATE_TABLE_ONLINE_PLAYERS = 1;
    bool Request_show_window = false;
    std::string roomCode;
    std::string ludo_gameMode;  // "Classic" or "Quick"; empty for none
    std::string ludoGameName;
    std::string gameType;
    bool IsLoadLudo = false;
    int selectId = 0;
    std::chrono::local_seconds lastSpinDatatime{};
    std::chrono::local_seconds currentSpinDatatime{};
    int TotalSeconds = 0;
    double commisionFriend = 0;
    std::vector<engine::SpriteRef> tokenType1, tokenType2, tokenType3, tokenType4;
    std::vector<std::string> playersName;
    std::string rejoinroomtable_id;
    bool rejoinroompending = false;  // an approval came for a request from the waiting room
    bool joinrequiestfromsearch = false;
    bool join_create_match_menu = false;
    bool loginviaclick = false;
    bool spintimeset = false;
    bool playwithfrindnotification = false;
    bool noplayer = false;
    std::vector<std::string> room_player_data_onbline_package_get;
    bool istimer_game = false;
    bool isopenaddmoney = false;
    std::vector<engine::SpriteRef> banner_imageList;
    std::string notice_text;
    bool Direct_wallet() const { return directWallet_; }
    void SetDirect_wallet(bool open) { directWallet_ = open; }

    // Records: screens edit the object they got and hand it back to the setter, which stores it.
    PlayerPersonalDetails& GetPlayerPersonalDetails() { return playerPersonalDetails_; }
    void SetPlayerPersonalDetails(PlayerPersonalDetails details);
    void SetUserId(std::string userId) { playerPersonalDetails_.userId = std::move(userId); }
    PlayerProgressData& GetPlayerProgressData();
    void SetPlayerProgressData(std::optional<PlayerProgressData> dataToAssign, bool isReflectToServer);
    SettingsData& GetSettingsData() { return settingsData_; }
    void SetSettingsData(SettingsData settings);
    MatchDetails& GetMatchDetails() { return matchDetails_; }
    void SetMatchDetails(MatchDetails match);

    void LoadScene(GameScenes gameScene, std::function<void()> callback = nullptr);
    GameScenes GetSceneName() const { return currentScene_; }
    bool IsGameJustOpened() const { return isLoadingFirstTime_; }
    void ToggleFirstTimeLoadBool(bool value) { isLoadingFirstTime_ = value; }
    // The callback handed to the last LoadScene; the menu runs it after its start-up.
    const std::function<void()>& OnSceneLoaded() const { return onSceneLoaded_; }
    engine::Node* LiveScene() const { return previousScene_.Get(); }

    // True when a user is logged in.
    bool CheckUserVerification();
    // Resets the in-memory player and progress; stores nothing.
    void LogOut();
    // LogOut, then every stored key and the stored password deleted, on disk at once.
    void LogOutAndWipe();
    // The in-game slot takes the template of token set n; a set outside the four takes the first.
    void UseTokenSet(int tokenSet);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ReadStoredRecords();
    void FitCamera();
    void StartEarningsSummary();
    engine::Task FetchReferralCount(std::string userId);
    engine::Task FetchReferralEarnings(std::string userId);

    std::optional<PlayerPrefsData::Binding> prefsBinding_;
    PlayerPersonalDetails playerPersonalDetails_;
    PlayerProgressData playerProgressData_;
    SettingsData settingsData_;
    MatchDetails matchDetails_;
    engine::Ref<engine::Node> previousScene_;
    GameScenes currentScene_ = GameScenes::MainMenu;
    bool isLoadingFirstTime_ = true;
    std::function<void()> onSceneLoaded_;
    bool directWallet_ = false;
};
