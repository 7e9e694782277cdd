#pragma once

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/net/RequestType.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/ui/KYCScreens.h"
#include "core/ui/LayerCallOrder.h"
#include "core/ui/MainMenuScreens.h"
#include "core/ui/RegistrationScreens.h"
#include "core/ui/ScreenLayers.h"
#include "engine/app/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Task.h"

class ScreenScript;

// The main menu's screen manager. Screens live under four layer containers, at most one per layer:
// showing a screen replaces what its layer holds (the old one is destroyed at the end of the frame
// and the new one created on the next), hiding destroys it. It runs the menu's start-up (music,
// splash, maintenance and settings requests, resume probe, Login page or login refresh), the login
// refresh and its dialogs, and the swap to the match. One per menu template, reached through
// `instance`; everything but the static UpdateBalanceEvent starts afresh with each template.
class MainMenuController : public engine::Behaviour {
public:
    static constexpr int kScreenCount = static_cast<int>(MainMenuScreens::LocalPlayerSelection) + 1;

    // One value handed to a new screen: the pop-up's form, texts and actions, or a Registration page.
    using ScreenParameter = std::variant<bool, std::string, std::function<void()>, RegistrationScreens>;
    using ScreenParameters = std::vector<ScreenParameter>;

    static inline MainMenuController* instance = nullptr;
    // Raised with the main wallet after every accepted refresh; outlives every template.
    static inline engine::Signal<std::string> UpdateBalanceEvent;

    engine::Ref<engine::Node> canvas;
    std::array<engine::Template, kScreenCount> screens;  // by MainMenuScreens
    std::array<engine::Ref<engine::Node>, kScreenLayersCount> screenLayers;
    engine::Template previousGameCheckObject;  // the resume probe; no build function: none
    bool isButtonLock = false;
    bool isComeFromRedeem = false;
    KYCScreens defaultKycScreen = KYCScreens::Details;  // the page the next KYC opening shows
    float refferAmount = 0;  // rupees reported by the last reply that carried "referredAmt"
    bool isUpdateCoinsOnly = false;
    std::function<void()> loginSuccessCallBackMethod;
    bool isCheckingNetworkConnection = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowScreen(MainMenuScreens screenName, ScreenParameters otherParameters = {});
    // Clears the whole layer of the id (or, after a join request from the waiting room, starts the
    // friends-mode join instead).
    void DestroyScreen(MainMenuScreens screenName);
    void ShowMessage(const std::string& messageToShow, std::function<void()> callBackMethod,
                     const std::string& okButtonText);
    void ShowMessage(const std::string& messageToShow, std::function<void()> onClickOnYes,
                     std::function<void()> onClickOnNo, const std::string& yesButtonText,
                     const std::string& noButtontext);
    void ShowRegistrionSubScreen(RegistrationScreens registrationScreen);
    // Locking lasts 0.5 s from the latest lock; unlocking cancels the pending release.
    void ToggleButtonLock(bool isLockButtons);
    bool ISButtonLock() const { return isButtonLock; }
    static ScreenLayers GetScreenLayer(MainMenuScreens screenName);
    // The first screen of the topmost layer that holds one; MainMenu when all are empty.
    MainMenuScreens GetDestroyableScreen() const;
    ScreenScript* GetScreen(MainMenuScreens screenName) const;
    bool IsScreenActive(MainMenuScreens screenName) const { return GetScreen(screenName) != nullptr; }
    void SetKycScreen(KYCScreens kycscreen) { defaultKycScreen = kycscreen; }
    // Swaps to the match at the end of this frame, behind the loading screen.
    void LoadInGameScene();
    void UpdateAllTexts();

    // Login refresh: isUpdateCoin true refreshes the balance only (no overlay, no progress fetch) and
    // runs onDataFound after an accepted reply.
    void FetchUserData(bool isUpdateCoin, std::function<void()> onDataFound);
    void FetchPlayerProgressData();
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);
    // Fills local defaults into the progress record; stores nothing.
    void UpdatePlayerProgressData();
    // The player's picture: the built-in avatar at once, then the downloaded one when it arrives.
    // Works whether or not a menu template is alive.
    static void DownloadUserProfilePicture();
    engine::Task WaitAndCloseApplication();
    // Adds a credited referral amount to both the coins and the main wallet and stores the record,
    // once "/updateReferToBalance" answered success.
    void OnReferralCreditReply(float amount, const std::string& serverResponse,
                               const std::string& errorMessage);
    // The spin wheel's dates from a login reply's "lastSpinDate".
    void SetSpinDates(const std::string& lastSpinDate);

private:
    // 2: a screen of that id is up; 1: the layer holds other screens, or screens already being
    // destroyed (of any id); 0: empty.
    int CheckPreviousScreenStatus(MainMenuScreens screenName);
    void ShowScreen(MainMenuScreens screenName, ScreenParameters otherParameters,
                    LayerCallOrder::Ticket call);
    void SpawnScreen(MainMenuScreens screenName, const ScreenParameters& otherParameters);
    engine::Task WaitAndShowScreen(MainMenuScreens screenName, ScreenParameters otherParameters,
                                   LayerCallOrder::Ticket call);
    engine::Task WaitAndDestroySplash();
    void OnSplashScreenDestroy();
    engine::Task WaitAndLoadInGameScene();
    void StartFriendsModeJoin();
    engine::Node* Layer(ScreenLayers layer) const;

    void Send(RequestType requestType, const std::string& body);
    void OnLoginReply(const std::string& serverResponse, bool isShowErrorMessage,
                      const std::string& errorMessage);
    void OnLoginRefused(const std::string& refusal, bool isShowErrorMessage);
    void MoveLoginToThisDevice(const PlayerPersonalDetails& heldAtRefusal);
    void OnUpdateDeviceReply(const std::string& serverResponse, const std::string& errorMessage);
    void OnProgressReply(const std::string& serverResponse, const std::string& errorMessage);
    void OnMaintenanceReply(const std::string& serverResponse, const std::string& errorMessage);
    void OnSettingsReply(const std::string& serverResponse, const std::string& errorMessage);
    // Sends the referral credit for refferAmount and clears it, so each amount is credited once.
    void SendReferralCredit();

    void CheckNetworkConnection();
    engine::Task WaitAndCheckNetworkConnection();
    void OnNetworkFound();

    LayerCallOrder layerCalls_;
};
