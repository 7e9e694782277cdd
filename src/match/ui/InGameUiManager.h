#pragma once

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/records/MatchDetails.h"
#include "core/ui/InGameScreens.h"
#include "core/ui/LayerCallOrder.h"
#include "core/ui/ScreenLayers.h"
#include "engine/app/Signal.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Task.h"
#include "engine/ui/Text.h"

// One value handed to ShowScreen: a pop-up's form flag, a text or a button's action.
using ScreenParameter = std::variant<bool, std::string, std::function<void()>>;
using ScreenParameters = std::vector<ScreenParameter>;

// The screen manager of the in-game template: it shows the in-game screens in four layers (one screen
// per layer; showing a screen replaces whatever stands in its layer), owns the in-game button lock,
// answers whether a token may be tapped and serves the HUD buttons. One per in-game template, reached
// through `instance`; its screens and timers end with the template.
class InGameUiManager : public engine::Behaviour {
public:
    static constexpr int kScreenCount = 11;
    static constexpr double kButtonLockSeconds = 0.5;

    static InGameUiManager* instance;

    engine::Ref<engine::Node> canvas;
    engine::SpriteRef emptyLifeSprite;
    engine::SpriteRef filledLifeSprite;
    engine::Ref<engine::Node> gameHidePanel;  // covers the board until it is ready
    // By InGameScreens; an empty entry (no build function) is a screen this template cannot show.
    std::array<engine::Template, kScreenCount> screens;
    std::array<engine::Ref<engine::Node>, kScreenLayersCount> screenLayers;  // Layer1..Layer4
    engine::Ref<engine::Node> leaveRoomButton;
    engine::Ref<engine::Node> diceGlowEffect;
    engine::Template giftObject;  // a flying gift icon: an image
    bool isButtonLock = false;
    engine::Ref<engine::Text> Balance;
    MatchDetails matchDetails;              // taken at start
    engine::Ref<engine::Node> trophyPopUp;  // first child: its text
    engine::Ref<engine::Node> infoPopup;    // first child: its text
    engine::Ref<engine::Text> winner_text;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowScreen(InGameScreens screenName, ScreenParameters otherParameters = {});
    void DestroyOldScreen(InGameScreens screenName);
    bool IsScreenActive(InGameScreens screenName) const;
    static ScreenLayers GetScreenLayer(InGameScreens screenName);
    // The screen the back key acts on: the first screen of the highest layer holding one.
    InGameScreens GetDestroyableScreen() const;
    void DestroyAllScreen();

    // Locking releases itself 0.5 s later; each new lock restarts that period.
    void ToggleButtonLock(bool isLockButtons);
    bool ISButtonLock() const { return isButtonLock; }
    bool CanClickOnToken() const;
    // The handlers that test the lock first (chat, gifts, settings): false while it is set, else the
    // click plays, the lock is set and the tap is theirs.
    bool TakeLockedTap();

    // The pop-ups close the loading screen first: above them, it would hide their buttons from the
    // finger and the back key.
    void ShowMessage(const std::string& messageToShow, std::function<void()> callBackMethod,
                     const std::string& okButtonText);
    void ShowMessage(const std::string& messageToShow, std::function<void()> onClickOnYes,
                     std::function<void()> onClickOnNo, const std::string& yesButtonText,
                     const std::string& noButtontext);
    void Show_JoinRequest_Message(const std::string& messageToShow, std::function<void()> onClickOnYes,
                                  std::function<void()> onClickOnNo, const std::string& yesButtonText,
                                  const std::string& noButtontext);

    // The HUD's buttons.
    void OnClickOnButton(const std::string& eventName);
    void ShowPopUp(engine::Node& messagePopUp, const std::string& desc);

    void showGameHidePanel();
    void WaitAndDestroyGameHidePanel(float waitingTime);
    void ToggleLeaveRoomButton(bool isShow);
    void ToggleDiceGlowEffect(bool isShow);
    const std::array<engine::Ref<engine::Node>, kScreenLayersCount>& GetLayers() const {
        return screenLayers;
    }
    const engine::Template& GetGiftObject() const { return giftObject; }

private:
    enum class Cleared { Empty = 0, OtherScreens = 1, SameScreen = 2 };

    engine::Node* Layer(InGameScreens screenName) const;
    Cleared ClearLayer(InGameScreens screenName, const ScreenParameters& parameters);
    void ShowScreen(InGameScreens screenName, ScreenParameters otherParameters, LayerCallOrder::Ticket call);
    void CreateScreen(InGameScreens screenName, const ScreenParameters& parameters);
    engine::Task ShowNextFrame(InGameScreens screenName, ScreenParameters parameters,
                               LayerCallOrder::Ticket call);
    void ShowOpeningScreens();
    void UnlockButtonEvents();
    void ShowPrize();

    engine::Signal<const std::string&>::Connection balanceListener_;
    LayerCallOrder layerCalls_;
};
