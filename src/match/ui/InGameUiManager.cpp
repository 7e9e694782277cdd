/*
 * Manages the screens, pop-ups and HUD buttons of a match. Each screen id belongs to one layer,
 * and showing a screen first closes the others in that layer; the same screen shown again is
 * rebuilt one frame later. Parameters travel as a list of values that is unpacked when the screen
 * is created, so the order used by the ShowMessage calls has to match what FillPopUp reads. A
 * short button lock, renewed by each screen shown and each tap taken, keeps a double tap from
 * acting twice.
 */
#include "match/ui/InGameUiManager.h"

#include <charconv>
#include <utility>

#include "core/sound/SoundManager.h"
#include "core/ui/MessageScript.h"
#include "core/ui/ScreenScript.h"
#include "core/util/DecimalText.h"
#include "engine/app/Application.h"
#include "match/ui/InGameLinks.h"
#include "match/ui/Join_request_msg.h"
#include "match/ui/TimedPopUp.h"

InGameUiManager* InGameUiManager::instance = nullptr;

namespace {

// Indexed by the enum value, so the entries have to stay in the order of InGameScreens. Screens
// that share a layer replace each other: opening Gift closes Chat, while Message in Layer3 leaves
// both open.
constexpr std::array<ScreenLayers, InGameUiManager::kScreenCount> kLayerOf{
    ScreenLayers::Layer1,  // SocketMessage
    ScreenLayers::Layer1,  // SearchingScreen
    ScreenLayers::Layer4,  // LoadingScreen
    ScreenLayers::Layer1,  // WinnerScreen
    ScreenLayers::Layer3,  // JoinRequest_msg
    ScreenLayers::Layer3,  // Message
    ScreenLayers::Layer1,  // Gift
    ScreenLayers::Layer1,  // Chat
    ScreenLayers::Layer3,  // pending
    ScreenLayers::Layer1,  // PlayWithFriends
    ScreenLayers::Layer1,  // Settings
};

// The in-game id of a layer child, or none for what is not a screen (a flying gift icon).
std::optional<InGameScreens> ScreenIdOf(const engine::Node& child) {
    auto* screen = child.GetComponent<ScreenScript>();
    // Screens of other categories are refused because their inGameScreens value would mean nothing
    // here.
    if (!screen || screen->screenCategory != ScreenCategory::InGame) return std::nullopt;
    return screen->inGameScreens;
}

// The first child of a layer that is not already closing.
const engine::Node* FirstLiveChild(const engine::Node& layer) {
    for (const auto& child : layer.Children())
        if (!child->IsMarkedForDestroy()) return child.get();
    return nullptr;
}

void SetChildText(engine::Node& screen, const std::string& text) {
    // A screen without a "Text" child, or whose child has no text component, is left as it is.
    if (engine::Node* child = screen.Find("Text"))
        if (auto* label = child->GetComponent<engine::Text>()) label->SetText(text);
}

// Reads ShowScreen's values as the callers build them; a missing value or one of the wrong kind reads
// as empty, with an error logged, so a bad call shows a blank pop-up instead of failing.
class ParameterReader {
public:
    ParameterReader(const ScreenParameters& values, engine::Logger& log, InGameScreens screen)
        : values_(values), log_(log), screen_(screen) {}

    template <class T>
    T Get(size_t index) const {
        if (index < values_.size())
            if (const T* value = std::get_if<T>(&values_[index])) return *value;
        log_.Error("parameter " + std::to_string(index) + " of " + std::string(NameOf(screen_)) +
                   " is missing or of the wrong kind");
        return T{};
    }
    bool Has(size_t index) const { return index < values_.size(); }

private:
    // Both are held by reference, so a reader must not outlive the parameter list it was made
    // from.
    const ScreenParameters& values_;
    engine::Logger& log_;
    InGameScreens screen_;
};

// [true, text, callback, button text] or [false, text, yes, no, yes text, no text].
template <class PopUp>
void FillPopUp(PopUp& popUp, const ParameterReader& read) {
    using Call = std::function<void()>;
    // A missing flag reads as false, so an empty parameter list gives a blank two-button pop-up.
    if (read.Get<bool>(0)) {
        popUp.ShowSingleButtonPopUp(read.Get<std::string>(1), read.Get<Call>(2), read.Get<std::string>(3));
    } else {
        popUp.ShowDualButtonPopUp(read.Get<std::string>(1), read.Get<Call>(2), read.Get<Call>(3),
                                  read.Get<std::string>(4), read.Get<std::string>(5));
    }
}

// An amount as a plain number: "20", "20.5".
std::string PlainNumber(double value) {
    char buffer[32];
    // std::to_chars writes no terminating zero, so the string is built from the range up to the
    // returned end.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Text that does not parse as an amount counts as 0.
double AmountOf(const std::string& text) { return DecimalText::ParseAmount(text).value_or(0); }

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
}

}  // namespace

void InGameUiManager::Awake() { instance = this; }

void InGameUiManager::OnDestroy() {
    // Disconnected first, so a balance change can no longer reach this manager's listener.
    balanceListener_.Disconnect();
    // Cleared only while it still points here; a newer manager that has already taken the place in
    // its Awake stays registered.
    if (instance == this) instance = nullptr;
}

void InGameUiManager::Start() {
    auto& links = InGameLinks::Current();
    // Read once and kept: the opening screens, the variation text and the bet and prize text work
    // from this copy.
    matchDetails = links.GetMatchDetails();
    if (winner_text) winner_text->SetText(matchDetails.winnigAmount);
    // Captures the label instead of the manager, and tests it on each call in case it is gone.
    balanceListener_ = links.SubscribeBalance([balance = Balance](const std::string& coins) {
        if (balance) balance->SetText(coins);
    });
    if (SoundManager::instance) SoundManager::instance->UpdateSounds(false);
    ToggleDiceGlowEffect(false);
    // In play with friends the board is left uncovered, as the private-room screens open instead.
    if (matchDetails.gameMode != GameMode::PlAY_WITH_FRIENDS) showGameHidePanel();
    // When a previous table was found, no searching or private-room screen is opened.
    if (!links.IsPreviousMatchTableFound()) ShowOpeningScreens();
    ToggleLeaveRoomButton(false);
}

void InGameUiManager::ShowOpeningScreens() {
    switch (matchDetails.gameMode) {
        case GameMode::ONLINE:
        case GameMode::TOURNAMENT: ShowScreen(InGameScreens::SearchingScreen); break;
        case GameMode::PlAY_WITH_FRIENDS:
            // The two screens live in different layers, so the second call does not close the
            // first: loading lies in Layer4 over the private-room screen in Layer1. When the list
            // of open rooms was requested, only loading is shown.
            ShowScreen(InGameScreens::LoadingScreen);
            if (!InGameLinks::Current().IsOpenRoomsListRequested())
                ShowScreen(InGameScreens::PlayWithFriends);
            break;
        case GameMode::OFFLINE:
        case GameMode::LOCAL_PLAYER: break;
    }
}

ScreenLayers InGameUiManager::GetScreenLayer(InGameScreens screenName) {
    const auto index = static_cast<size_t>(screenName);
    // An id beyond the table falls back to Layer1 instead of reading past its end.
    return index < kLayerOf.size() ? kLayerOf[index] : ScreenLayers::Layer1;
}

engine::Node* InGameUiManager::Layer(InGameScreens screenName) const {
    return screenLayers[static_cast<size_t>(GetScreenLayer(screenName))].Get();
}

void InGameUiManager::ShowScreen(InGameScreens screenName, ScreenParameters otherParameters) {
    // The ticket marks this call as the newest for its layer, which makes any call still waiting
    // for the next frame out of date.
    ShowScreen(screenName, std::move(otherParameters), layerCalls_.Take(GetScreenLayer(screenName)));
}

void InGameUiManager::ShowScreen(InGameScreens screenName, ScreenParameters otherParameters,
                                 LayerCallOrder::Ticket call) {
    App().Log().Info("screen load game des =" + std::string(NameOf(screenName)));
    ToggleButtonLock(true);
    // Showing Message while a Message is open closes the old one, waits a frame and runs this
    // method again. By then the old screen is gone or marked for destroy, so the second pass goes
    // on to CreateScreen.
    if (ClearLayer(screenName, otherParameters) == Cleared::SameScreen) {
        // The old screen must be gone before its successor stands in the layer.
        StartCoroutine(ShowNextFrame(screenName, std::move(otherParameters), call));
        return;
    }
    CreateScreen(screenName, otherParameters);
}

engine::Task InGameUiManager::ShowNextFrame(InGameScreens screenName, ScreenParameters parameters,
                                            LayerCallOrder::Ticket call) {
    co_await engine::NextFrame{};
    // A later call for this layer has the last word.
    if (layerCalls_.IsLatest(GetScreenLayer(screenName), call))
        ShowScreen(screenName, std::move(parameters), call);
}

InGameUiManager::Cleared InGameUiManager::ClearLayer(InGameScreens screenName,
                                                     const ScreenParameters& parameters) {
    engine::Node* layer = Layer(screenName);
    if (!layer) return Cleared::Empty;
    Cleared result = Cleared::Empty;
    for (const auto& child : layer->Children()) {
        const auto id = ScreenIdOf(*child);
        // What is not a screen, such as a flying gift, neither gets closed nor affects the result.
        if (!id) continue;
        // A screen closed earlier in this frame still stands in the layer, but it is no longer shown.
        if (child->IsMarkedForDestroy()) {
            if (result == Cleared::Empty) result = Cleared::OtherScreens;
            continue;
        }
        // SameScreen outranks OtherScreens whatever the order of the children, because it alone
        // makes the caller wait a frame.
        if (*id == screenName) result = Cleared::SameScreen;
        else if (result == Cleared::Empty) result = Cleared::OtherScreens;
        if (*id == InGameScreens::SocketMessage)
            SetChildText(*child, ParameterReader(parameters, App().Log(), screenName).Get<std::string>(0));
        // The script needs no null check, since ScreenIdOf gave an id only because the child has
        // one.
        child->GetComponent<ScreenScript>()->ToggleScreen(false);
    }
    return result;
}

void InGameUiManager::CreateScreen(InGameScreens screenName, const ScreenParameters& parameters) {
    engine::Node* layer = Layer(screenName);
    const engine::Template& screenTemplate = screens[static_cast<size_t>(screenName)];
    // A slot in `screens` that was never set has an empty build function, so it is caught here
    // before Instantiate.
    if (!layer || !screenTemplate.build) {
        App().Log().Error("no template for in-game screen " + std::string(NameOf(screenName)));
        return;
    }
    engine::Node& screen = App().GetScene().Instantiate(screenTemplate, layer);
    if (auto* script = screen.GetComponent<ScreenScript>()) script->ToggleScreen(true);
    const ParameterReader read(parameters, App().Log(), screenName);
    switch (screenName) {
        case InGameScreens::SocketMessage: SetChildText(screen, read.Get<std::string>(0)); break;
        case InGameScreens::JoinRequest_msg:
            if (auto* popUp = screen.GetComponent<Join_request_msg>()) FillPopUp(*popUp, read);
            break;
        case InGameScreens::Message:
            if (auto* popUp = screen.GetComponent<MessageScript>()) FillPopUp(*popUp, read);
            break;
        // The remaining screens take no parameters; anything passed to them is ignored.
        default: break;
    }
}

void InGameUiManager::DestroyOldScreen(InGameScreens screenName) {
    App().Log().Info("destroy in game secene =  " + std::string(NameOf(screenName)));
    engine::Node* layer = Layer(screenName);
    if (!layer) return;
    for (const auto& child : layer->Children())
        if (ScreenIdOf(*child) == screenName && !child->IsMarkedForDestroy())
            child->GetComponent<ScreenScript>()->ToggleScreen(false);
}

bool InGameUiManager::IsScreenActive(InGameScreens screenName) const {
    const engine::Node* layer = Layer(screenName);
    if (!layer) return false;
    for (const auto& child : layer->Children())
        if (ScreenIdOf(*child) == screenName && !child->IsMarkedForDestroy()) return true;
    return false;
}

InGameScreens InGameUiManager::GetDestroyableScreen() const {
    // Goes from the top layer down, so an open Message is named before the Chat beneath it.
    // LoadingScreen is also the answer when nothing is open.
    for (int i = kScreenLayersCount - 1; i >= 0; --i) {
        const engine::Node* layer = screenLayers[static_cast<size_t>(i)].Get();
        if (!layer) continue;
        for (const auto& child : layer->Children()) {
            if (child->IsMarkedForDestroy()) continue;
            if (const auto id = ScreenIdOf(*child)) return *id;
        }
    }
    return InGameScreens::LoadingScreen;
}

void InGameUiManager::DestroyAllScreen() {
    for (const auto& layer : screenLayers) {
        if (!layer) continue;
        for (const auto& child : layer->Children())
            if (ScreenIdOf(*child) && !child->IsMarkedForDestroy())
                child->GetComponent<ScreenScript>()->ToggleScreen(false);
    }
}

void InGameUiManager::ToggleButtonLock(bool isLockButtons) {
    // Without this, the timer of an earlier lock could end a later one too soon. Each lock lasts
    // kButtonLockSeconds from the latest call.
    CancelInvoke("UnlockButtonEvents");
    isButtonLock = isLockButtons;
    if (isLockButtons) Invoke("UnlockButtonEvents", kButtonLockSeconds, [this] { UnlockButtonEvents(); });
}

// Screens call this at the start of their tap handlers. A true result has already played the click
// and renewed the lock, so it should be asked once per tap.
bool InGameUiManager::TakeLockedTap() {
    if (isButtonLock) {
        App().Log().Info("Button is lock");
        return false;
    }
    PlayClick();
    ToggleButtonLock(true);
    return true;
}

void InGameUiManager::UnlockButtonEvents() { isButtonLock = false; }

bool InGameUiManager::CanClickOnToken() const {
    // Layer4 is not among the blocking layers, so the loading screen does not stop token taps. An
    // empty or unset layer does not block, and open settings leave the tokens playable.
    for (ScreenLayers blocking : {ScreenLayers::Layer1, ScreenLayers::Layer2, ScreenLayers::Layer3}) {
        const engine::Node* layer = screenLayers[static_cast<size_t>(blocking)].Get();
        const engine::Node* first = layer ? FirstLiveChild(*layer) : nullptr;
        if (first && ScreenIdOf(*first) != InGameScreens::Settings) return false;
    }
    return true;
}

void InGameUiManager::ShowMessage(const std::string& messageToShow, std::function<void()> callBackMethod,
                                  const std::string& okButtonText) {
    // The loading screen lies in Layer4, above the Layer3 message, and would cover it if it stayed
    // open.
    DestroyOldScreen(InGameScreens::LoadingScreen);
    ShowScreen(InGameScreens::Message, {true, messageToShow, std::move(callBackMethod), okButtonText});
}

void InGameUiManager::ShowMessage(const std::string& messageToShow, std::function<void()> onClickOnYes,
                                  std::function<void()> onClickOnNo, const std::string& yesButtonText,
                                  const std::string& noButtontext) {
    DestroyOldScreen(InGameScreens::LoadingScreen);
    // The order is fixed by FillPopUp: false picks two buttons, then come the text, the yes and no
    // callbacks, and the yes and no labels.
    ShowScreen(InGameScreens::Message, {false, messageToShow, std::move(onClickOnYes), std::move(onClickOnNo),
                                        yesButtonText, noButtontext});
}

void InGameUiManager::Show_JoinRequest_Message(const std::string& messageToShow,
                                               std::function<void()> onClickOnYes,
                                               std::function<void()> onClickOnNo,
                                               const std::string& yesButtonText,
                                               const std::string& noButtontext) {
    DestroyOldScreen(InGameScreens::LoadingScreen);
    // Shares Layer3 with Message, so a join request replaces an open message and the other way
    // round.
    ShowScreen(InGameScreens::JoinRequest_msg, {false, messageToShow, std::move(onClickOnYes),
                                                std::move(onClickOnNo), yesButtonText, noButtontext});
}

void InGameUiManager::OnClickOnButton(const std::string& eventName) {
    // Unlike TakeLockedTap, the click sounds here even when the lock then drops the tap.
    PlayClick();
    if (isButtonLock) return;
    // ShowScreen locks as well, but the info and prize pop-ups do not go through it and need the
    // lock taken here.
    ToggleButtonLock(true);
    if (eventName == "info") {
        if (infoPopup)
            ShowPopUp(*infoPopup,
                      std::string("variation: ") + (matchDetails.isQuickMode ? "Quick" : "Classic"));
    } else if (eventName == "trophy") {
        ShowPrize();
    } else if (eventName == "emoji") {
        ShowScreen(InGameScreens::Gift);
    } else if (eventName == "chat") {
        ShowScreen(InGameScreens::Chat);
    } else if (eventName == "settings") {
        ShowScreen(InGameScreens::Settings);
    } else if (eventName == "back") {
        // Leaving happens only in the yes callback. It looks up InGameLinks when it runs, so it
        // uses the links in place at that moment.
        ShowMessage(
            "Are you sure you wants to exit?",
            [] { InGameLinks::Current().WaitAndLeaveTable(MainMenuScreens::LudoMenu); }, nullptr, "Yes",
            "No");
    } else if (eventName == "leaveRoom") {
        ShowMessage(
            "Do you want to leave this game ?", [] { InGameLinks::Current().ShowWinnerScreen(); }, nullptr,
            "Yes", "No");
    } else if (eventName == "addcash") {
        ShowMessage(
            "Are you sure you wants to leave game and add cash?",
            [] { InGameLinks::Current().WaitAndLeaveTable(MainMenuScreens::PayoutManagement); }, nullptr,
            "Yes", "No");
    }
}

void InGameUiManager::ShowPrize() {
    if (!trophyPopUp) return;
    // The bet is the whole table's stake: an entry of "20" with 4 players shows "bet:80". The
    // prize is printed as the text it came in.
    const double bet = AmountOf(matchDetails.entryAmount) * matchDetails.numberOfPlayers;
    ShowPopUp(*trophyPopUp, "bet:" + PlainNumber(bet) + " prize:" + matchDetails.winnigAmount);
}

void InGameUiManager::ShowPopUp(engine::Node& messagePopUp, const std::string& desc) {
    TimedPopUp::Play(messagePopUp, desc);
}

void InGameUiManager::showGameHidePanel() {
    if (gameHidePanel) gameHidePanel->SetActive(true);
}

void InGameUiManager::WaitAndDestroyGameHidePanel(float waitingTime) {
    Invoke("DestroyGameHidePanel", waitingTime, [this] {
        // The cover may already be gone when the timer fires, hence the test. It is destroyed and
        // not just hidden, so it cannot be shown again afterwards.
        if (gameHidePanel) App().GetScene().Destroy(*gameHidePanel);
    });
}

void InGameUiManager::ToggleLeaveRoomButton(bool isShow) {
    // The button is optional: without it the call does nothing.
    if (leaveRoomButton) leaveRoomButton->SetActive(isShow);
}

void InGameUiManager::ToggleDiceGlowEffect(bool isShow) {
    if (diceGlowEffect) diceGlowEffect->SetActive(isShow);
}
