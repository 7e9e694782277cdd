/*
 * Runs one seat of the match: its tokens, dice, panel and turn. A turn goes from OnTurnStarted to
 * a dice number in OnDiceNumberFound, on to the tokens that may move, and ends in OnTurnCompleted,
 * which checks for a win and, in the two offline modes, asks the manager to pass the turn on. In
 * online play the manager calls in with the server's dice, moves, lives and countdown instead.
 * Init must run first, as it finds the nodes and panel parts by name; most of these references may
 * be empty and are tested before use.
 */
#include "match/board/PlayerScript.h"

#include "core/ManagerLinks.h"
#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/ai/AIManager.h"
#include "match/board/BoardLinks.h"
#include "match/board/BoardSound.h"
#include "match/board/DiceScript.h"
#include "match/board/InGameManager.h"
#include "match/board/TokenScript.h"
#include "match/rules/DiceRoller.h"
#include "match/rules/MoveRules.h"

namespace {

constexpr double kComputerRollMin = 1, kComputerRollMax = 2;  // seconds before a computer seat rolls
// ShowRemainingTime takes one second off before dividing, so a countdown of 20 gives 19 and a full
// bar.
constexpr float kTimerBarSeconds = 19;                        // the bar's full length of an online turn

const char* ColourName(BoardColors c) {
    switch (c) {
        case BoardColors::BLUE: return "BLUE";
        case BoardColors::YELLOW: return "YELLOW";
        case BoardColors::GREEN: return "GREEN";
        case BoardColors::RED: return "RED";
    }
    return "BLUE";
}

// A missing node gives an empty reference instead of a failure, so callers have to test what they
// get.
template <class T>
engine::Ref<T> ComponentAt(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    return n ? n->GetComponent<T>() : nullptr;
}

void SetActiveAt(engine::Node& root, const char* path, bool active) {
    if (engine::Node* n = root.Find(path)) n->SetActive(active);
}

}  // namespace

// Needs a live InGameManager. The order inside matters: playerDetails must be set before
// SetUpPanel, which asks whether this is the local user, and the panel must be set up before the
// dice, name and picture are used.
void PlayerScript::Init(const PlayerDetails& playerData, const engine::SpriteRef& tokenSprite,
                        int globalValueToAssign, std::vector<WayPoint> wayPointToAssign,
                        BoardColors tokenColorIndex, engine::Node* belongingPlayerUI,
                        const engine::SpriteRef& leftPlayerSprite,
                        const engine::SpriteRef& Board_score_sprite, engine::Node* score_txt) {
    InGameManager& manager = *InGameManager::instance;
    if (score_txt) myscore = score_txt->GetComponent<engine::Text>();
    _isOffline = manager.IsOfflineMode();
    // The listener is registered before the chat button is known and tests it at call time. For
    // seats that never get the button, it does nothing.
    chatListener_ = SettingsData::OnChatOnEvent.Add([this](bool isOn) {
        if (chat) chat->SetInteractable(isOn);
    });
    const bool timerGame = BoardLinks::Current().IsTimerGame();
    // The score text is hidden outside timer games; the score plate follows the same switch
    // further down.
    if (myscore && !timerGame) myscore->GetNode().SetActive(false);

    playerUI = belongingPlayerUI;
    playerDetails = playerData;
    globalValue = globalValueToAssign;
    // Tokens are found by the node names "0" to "3". A missing node leaves an empty slot, which
    // the loops over tokens skip and CheckIfWin treats as not home.
    for (int id = 0; id < 4; ++id) {
        engine::Node* node = GetNode().Find(std::to_string(id));
        tokens[id] = node ? node->GetComponent<TokenScript>() : nullptr;
        if (tokens[id]) tokens[id]->Init(*this, tokenSprite, id, tokenColorIndex);
    }

    engine::Node& seat = GetNode();
    turnGlowAnimation = seat.Find("TurnGlowEffect");
    leftImage = seat.Find("Left_Image");
    board_score_img = seat.Find("scoreimg");
    Gate = seat.Find("Gate");
    if (board_score_img) board_score_img->SetActive(timerGame);
    if (playerUI) {
        SetUpPanel(*playerUI);
        if (dice)
            dice->Init(
                *this, [this](DiceNumber n) { OnDiceNumberFound(n); }, ColourName(tokenColorIndex));
    }
    if (auto* left = leftImage ? leftImage->GetComponent<engine::SpriteRenderer>() : nullptr)
        left->sprite = leftPlayerSprite;
    if (auto* plate = board_score_img ? board_score_img->GetComponent<engine::SpriteRenderer>() : nullptr)
        plate->sprite = Board_score_sprite;

    if (myscore) myscore->SetText(playerDetails.Score);
    if (playerName) playerName->SetText(playerDetails.userName);
    wayPoints = std::move(wayPointToAssign);
    // Comes after the tokens, the panel and the left mark are in place, because OnPlayerLeft
    // touches them and returns early without a panel.
    if (playerDetails.isPlayerLeft) OnPlayerLeft();
    ShowProfilePicture();
    // Stands at the end, when SetUpPanel has already filled the chat button that the listener
    // above switches.
    ManagerLinks::Current().GetSettingsData().CallChatEVent();
}

void PlayerScript::SetUpPanel(engine::Node& panel) {
    const InGameManager& manager = *InGameManager::instance;
    const int theme = App().Prefs().GetInt("themeNumber", 0);
    // A theme number outside the list leaves the name plate with the picture it had.
    if (auto plate = ComponentAt<engine::Image>(panel, "Bg/Image");
        plate && theme >= 0 && theme < static_cast<int>(manager.userNameSprites.size()))
        plate->SetSprite(manager.userNameSprites[theme]);
    if (engine::Node* d = panel.Find("dice")) dice = d->GetComponent<DiceScript>();
    playerName = ComponentAt<engine::Text>(panel, "UserName");
    profileImage = ComponentAt<engine::Image>(panel, "PhotoBG/Photo");
    timerBar = ComponentAt<engine::Image>(panel, "Timer/Bar");
    messagePopUp = panel.Find("Message");
    SetActiveAt(panel, "Boosters", false);
    if (engine::Node* lives = panel.Find("Life_Container"))
        for (const auto& slot : lives->Children()) lifeImages.push_back(slot->GetComponent<engine::Image>());

    if (auto mobile = ComponentAt<engine::Text>(panel, "mobile")) {
        mobile->SetText(MobileLabel());
        mobile->GetNode().SetActive(!_isOffline);
    }
    // Offline seats have no lives or gifts to show, so those parts are hidden; the life pictures
    // are set to the full state all the same.
    if (_isOffline) {
        SetActiveAt(panel, "Life_Container", false);
        for (auto& life : lifeImages)
            if (life) life->SetSprite(BoardLinks::Current().InGameLifeSprite(true));
        SetActiveAt(panel, "Gift", false);
        if (IsLocalUser()) SetActiveAt(panel, "Chat", false);
    } else {
        UpdateLife(playerDetails.playerLife);
        // Only the local seat keeps its chat and gift buttons.
        if (IsLocalUser()) {
            // The buttons belong to the panel, which is a separate node from the seat, so their
            // listeners hold a reference that is tested instead of a bare this.
            const engine::Ref<PlayerScript> self(this);
            chat = ComponentAt<engine::Button>(panel, "Chat");
            if (chat)
                chat->AddListener([self] {
                    if (self) self->OnClickOnChat();
                });
            if (auto gift = ComponentAt<engine::Button>(panel, "Gift"))
                gift->AddListener([self] {
                    if (self) self->OnClickOnGift();
                });
        } else {
            SetActiveAt(panel, "Gift", false);
        }
    }
}

// For the local user the middle of the number is masked: 1234567890 becomes 12******90, and fewer
// than two characters give stars alone. For other seats the digits are random and not taken from
// the player, so a second call gives a different text.
std::string PlayerScript::MobileLabel() const {
    if (IsLocalUser()) {
        const std::string mobile = BoardLinks::Current().GetPlayerPersonalDetails().mobileNo;
        if (mobile.size() < 2) return "******";
        return mobile.substr(0, 2) + "******" + mobile.substr(mobile.size() - 2);
    }
    auto& rng = App().Rng();
    const int head = rng.Range(60, 99);
    const int tail = rng.Range(0, 99);
    return std::to_string(head) + "******" + std::to_string(tail);
}

// Switches the seat to the quick variant. GetWayPoint uses this path until IsStillOnQuickModePath
// says otherwise, and the gate is shown until SetIsOneKill reports a kill.
void PlayerScript::SetQiuckModeWayPoint(std::vector<WayPoint> getWayPointForQuickMode) {
    isQick = true;
    quickModeWayPoints = std::move(getWayPointForQuickMode);
    if (Gate) Gate->SetActive(true);
}

// Returns a reference to one of the seat's own lists, not a copy, so it mustn't be kept across a
// change of either list.
const std::vector<WayPoint>& PlayerScript::GetWayPoint() const {
    return IsStillOnQuickModePath() ? quickModeWayPoints : wayPoints;
}

// With two lives, slots 0 and 1 get the full picture and slot 2 the empty one. Zero or less
// empties them, and a number above the slots fills them.
void PlayerScript::UpdateLife(int lifeCount) {
    for (size_t i = 0; i < lifeImages.size(); ++i)
        if (lifeImages[i])
            lifeImages[i]->SetSprite(BoardLinks::Current().InGameLifeSprite(static_cast<int>(i) < lifeCount));
}

void PlayerScript::UpdatedPlayerProfile(std::shared_ptr<const engine::Texture> picture) {
    playerDetails.profileImage = std::move(picture);
    ShowProfilePicture();
}

// Online seats only: practice and pass-and-play seats keep the scene's picture. The opponents'
// pictures are downloaded at the match start and reach the seat through UpdatedPlayerProfile.
void PlayerScript::ShowProfilePicture() {
    if (_isOffline || !profileImage) return;
    const engine::SpriteRef picture =
        IsLocalUser() ? BoardLinks::Current().OwnPicture() : engine::SpriteRef(playerDetails.profileImage);
    // Until a picture has arrived, the panel keeps the one it was built with.
    if (!picture.Empty()) profileImage->SetSprite(picture);
}

// The panel hangs on the canvas and not under the seat's node, so it has to be destroyed
// separately.
void PlayerScript::DestroyPlayerObject() {
    engine::Scene& scene = App().GetScene();
    if (playerUI) scene.Destroy(*playerUI);
    scene.Destroy(GetNode());
}

bool PlayerScript::IsLocalUser() const {
    return playerDetails.userId == BoardLinks::Current().GetPlayerPersonalDetails().userId;
}

// In LOCAL_PLAYER mode the players share one device, so each seat counts as the one being played
// here, even though only one can match the logged-in user.
bool PlayerScript::IsMe() const {
    const InGameManager* manager = InGameManager::instance;
    return IsLocalUser() || (manager && manager->GetMatchDetails().gameMode == GameMode::LOCAL_PLAYER);
}

// The roller is told how many sixes came in a row, whether the bot-winner flag is set and whether
// a token has a position above 0. A count above zero is only logged here; the roll goes ahead.
DiceNumber PlayerScript::GetDiceNumber() {
    if (continuesSixAppearCount > 0) App().Log().Error("appaing counttt");
    bool tokenOut = false;
    for (const auto& t : tokens) tokenOut = tokenOut || (t && t->currentPos > 0);
    const bool botWinner = InGameManager::instance && InGameManager::instance->isBotWinner;
    return rules::DiceRoller::Roll(App().Rng(), continuesSixAppearCount, botWinner, tokenOut);
}

// After the end of the match this does nothing, so a turn switch that arrives late can't wake the
// dice again.
void PlayerScript::OnTurnStarted() {
    InGameManager* manager = InGameManager::instance;
    if (!manager || manager->isGameEnded) return;
    if (IsMe()) PlayBoardSound(Sounds::Turn);
    ToggleTurnGlowEffect(true);
    turnRemainingTime = GameConstant::USER_TURN_TIME;
    if (dice) dice->ToggleDice(true, true);
    // In OFFLINE mode each seat but the local user's is a computer seat and rolls by itself after
    // a short wait. Other seats wait for a tap or a server event.
    if (manager->GetMatchDetails().gameMode == GameMode::OFFLINE && !IsLocalUser())
        StartCoroutine(WaitAndRollDice());
}

engine::Task PlayerScript::WaitAndRollDice() {
    co_await engine::WaitForSeconds{
        App().Rng().Range(static_cast<float>(kComputerRollMin), static_cast<float>(kComputerRollMax))};
    if (dice) dice->OnClickOnDice(true, false, DiceNumber::ONE);
}

void PlayerScript::OnDiceNumberFound(DiceNumber diceNumber) {
    diceResult = diceNumber;
    if (dice) dice->ToggleDice(true, false);
    if (IsTokenMoving()) {
        // A killed token still walks back: testing now would leave a human nothing to tap and let the
        // computer move a token that its walk still moves. The test waits for the walk instead.
        ToggleMovableToken(false);
        StartCoroutine(WaitForTokensAndTest(diceNumber));
        return;
    }
    TestTokensAndChoose(diceNumber);
}

// Holds the roll until none of the seat's tokens is walking, then goes the same way as a roll that
// found them at rest.
engine::Task PlayerScript::WaitForTokensAndTest(DiceNumber diceNumber) {
    co_await engine::WaitUntil{[this] { return !IsTokenMoving(); }};
    TestTokensAndChoose(diceNumber);
}

// Sorts a roll into three cases: no movable token ends the turn, a computer seat picks one and
// plays it, and a seat played here moves its token by itself if there is just one. With two or
// more the player has to tap, and an online opponent's seat waits for the server's move.
void PlayerScript::TestTokensAndChoose(DiceNumber diceNumber) {
    std::vector<TokenScript*> movable;
    // CheckMovableToken is asked of each token without stopping at the first hit, since the choice
    // below needs the full list.
    for (const auto& t : tokens)
        if (t && t->CheckMovableToken(diceNumber)) movable.push_back(t.Get());
    if (movable.empty()) {
        OnTurnCompleted(false, false, true);
        return;
    }
    const InGameManager& manager = *InGameManager::instance;
    const bool computerSeat = manager.GetMatchDetails().gameMode == GameMode::OFFLINE && !IsLocalUser();
    if (computerSeat) {
        TokenScript* chosen = nullptr;
        if (AIManager::instance) {
            const MovableTokensData stats = AIManager::instance->GetTokenStats(*this, diceNumber);
            chosen = AIManager::instance->GetBestTokenToMove(stats, *this, diceNumber);
        }
        // A quick-variant six from the start of the home column fits none of the situations; the
        // computer must still move, or its turn would never end.
        if (!chosen) chosen = movable.front();
        chosen->OnClickOnToken(true);
        return;
    }
    if (IsMe() && movable.size() == 1) movable.front()->OnClickOnToken(false);
}

void PlayerScript::ToggleMovableToken(bool isShow) {
    for (const auto& t : tokens)
        if (t) t->ToggleMovableToken(isShow);
}

// CheckIfWin comes first because it may set isPass and end the match, and both are read below.
// Online, nothing is switched here: the next turn comes with the server's player list.
// LOCAL_PLAYER stops switching once the match has ended, while OFFLINE still passes the result on.
void PlayerScript::OnTurnCompleted(bool isKilledAnyToken, bool isTokenPass, bool isTokenNotAvailableToMove) {
    InGameManager& manager = *InGameManager::instance;
    manager.WaitAndAdjustTokens();
    CheckIfWin();
    const GameMode mode = manager.GetMatchDetails().gameMode;
    if (mode == GameMode::OFFLINE || (mode == GameMode::LOCAL_PLAYER && !manager.isGameEnded)) {
        const bool again = rules::MoveRules::PlaysAgain(diceResult, isKilledAnyToken, isTokenPass,
                                                        isTokenNotAvailableToMove, isPass);
        manager.WaitAndSwitchTurn(again, "");
    }
}

// Takes back what OnTurnStarted and the roll switched on: the bar, the dice, the token marks and
// the glow. It can be called on a seat that has no turn, as StopGame does.
void PlayerScript::ResetTurn() {
    if (timerBar) timerBar->SetFillAmount(0);
    if (dice) dice->ToggleDice(false, false);
    ToggleMovableToken(false);
    ToggleTurnGlowEffect(false);
}

// One second is held back from the shown time, so the dice locks before the server's clock runs
// out. A countdown of 10.5 gives 9.5: the stored time becomes 9 and the bar is half full. From 2
// downward the dice is switched off, and below 1 the bar is empty.
void PlayerScript::ShowRemainingTime(float remainigTime) {
    float rest = 0;
    if (remainigTime < 1) {
        if (dice) dice->ToggleDice(false, false);
    } else {
        rest = remainigTime - 1;
        if (rest <= 1 && dice) dice->ToggleDice(false, false);
    }
    turnRemainingTime = static_cast<int>(rest);
    if (timerBar) timerBar->SetFillAmount(rest / kTimerBarSeconds);
}

void PlayerScript::ToggleTurnGlowEffect(bool isShow) {
    if (turnGlowAnimation) turnGlowAnimation->SetActive(isShow);
}

bool PlayerScript::IsTokenMoving() const {
    for (const auto& t : tokens)
        if (t && t->IsTokenMoving()) return true;
    return false;
}

// A win needs all four tokens on END_POS. Because OnPlayerWin sets isPass, later calls return at
// once and the win is reported a single time.
void PlayerScript::CheckIfWin() {
    if (isPass) return;
    for (const auto& t : tokens)
        if (!t || t->currentPos != TokenScript::END_POS) return;
    OnPlayerWin();
}

void PlayerScript::OnPlayerWin() {
    SetActiveAt(GetNode(), "WinEffect", true);
    // Set before the manager is told, so a check made during that call already sees this seat as
    // finished.
    isPass = true;
    if (InGameManager::instance) InGameManager::instance->OnPlayerWin(playerDetails.userId);
}

// May be called repeatedly, as SyncTokenPos does for seats that have left. Without a panel only
// the flag is set, and the tokens and the mark stay untouched.
void PlayerScript::OnPlayerLeft() {
    isLeft = true;
    if (!playerUI) return;
    for (const auto& t : tokens)
        if (t) t->OnPlayerLeft();
    if (leftImage) leftImage->SetActive(true);
}

// The gate exists for the quick variant only: the first kill hides it, and a false from the server
// brings it back.
void PlayerScript::SetIsOneKill(bool isTrue) {
    isOneTokenKilled = isTrue;
    if (isQick && Gate) Gate->SetActive(!isTrue);
}

// The manager sets isGameEnded before it calls this for each seat, so OnTurnStarted can't undo the
// reset afterwards.
void PlayerScript::StopGame() {
    for (const auto& t : tokens)
        if (t) t->StopGame();
    ResetTurn();
}
