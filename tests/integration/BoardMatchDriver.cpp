/*
 * Drives a real game through its pointer input, for tests that need whole matches. StartedGame
 * brings up an application on a temporary directory and loads a match; BoardMatchDriver then
 * advances it by one Step at a time. A step taps the dice, or else a token, when the current seat
 * is played at this device, and otherwise lets one frame pass.
 */
#include "integration/BoardMatchDriver.h"

#include <unistd.h>

#include "app/GameSetup.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/EngineSettings.h"
#include "engine/input/Collider2D.h"
#include "engine/input/RayCast2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "match/board/DiceScript.h"
#include "match/board/TokenScript.h"
#include "match/ui/InGameUiManager.h"

// No extra frame follows a tap, because Tap has already run two. False means that the match scene
// is absent or the winner screen is up.
bool BoardMatchDriver::Step() {
    InGameManager* manager = InGameManager::instance;
    const InGameUiManager* screens = InGameUiManager::instance;
    if (!manager || (screens && screens->IsScreenActive(InGameScreens::WinnerScreen))) return false;
    PlayerScript* seat = manager->GetCurrentPlayer();
    if (seat && seat->IsMe() && (TapDice(*seat) || TapMovableToken(*seat))) return true;
    app_.RunFrame();
    return true;
}

// False means that nothing was tapped, and Step goes on to the tokens.
bool BoardMatchDriver::TapDice(PlayerScript& seat) {
    DiceScript* dice = seat.GetDice();
    if (!dice || !dice->IsDiceRollAvailable()) return false;
    const engine::Vec2 at = dice->GetNode().GetRectTransform()->WorldRect().Center();
    // The board cover lies over the dice for the first second of the match.
    if (app_.Ui().HitTest(app_.GetScene(), at) != dice->GetComponent<engine::Button>()) return false;
    Tap(at);
    return true;
}

bool BoardMatchDriver::TapMovableToken(PlayerScript& seat) {
    if (seat.IsTokenMoving()) return false;
    const engine::Camera* camera = engine::Camera::Main(app_.GetScene());
    for (const auto& token : seat.tokens) {
        if (!token || !token->IsActive()) continue;
        // Tokens sharing a square overlap; tap one that lies on top.
        const engine::Vec2 world = token->GetNode().Position();
        // The ray must come back with this very token; a covered one is skipped and the loop tries
        // the next.
        engine::Collider2D* hit = engine::RayCast2D::Cast(app_.GetScene(), world, "Tokens");
        if (!hit || &hit->GetNode() != &token->GetNode()) continue;
        Tap(camera->WorldToCanvas(world));
        return true;
    }
    return false;
}

// Press and release get a frame each, so the game sees them as two separate events.
void BoardMatchDriver::Tap(engine::Vec2 canvas) {
    app_.GetInput().QueuePointerDown(canvas);
    app_.RunFrame();
    app_.GetInput().QueuePointerUp(canvas);
    app_.RunFrame();
    ++taps_;
}

StartedGame::StartedGame(Options game) {
    static int counter = 0;
    // The process id separates test processes running side by side, the counter the games within
    // one process, as in "ludo-match-4211-0" and "ludo-match-4211-1".
    dir_ = std::filesystem::temp_directory_path() /
           ("ludo-match-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    engine::Settings settings;
    engine::DeclareEngineSettings(settings);
    DeclareGameSettings(settings);
    settings.Set("credentialStore", "file");
    engine::ApplicationOptions options;
    options.dataDir = dir_.string();
    options.seed = 11;
    app_ = std::make_unique<engine::Application>(options, std::move(settings));
    // Preferences and renderer are in place before SetUpGame runs.
    app_->Prefs().SetInt("firsttime4", 1);
    app_->Prefs().SetInt("tokennumber", game.tokenSet);
    if (game.screenshots) app_->SetRenderer(engine::SdlRenderer::Offscreen(app_->Log()));
    SetUpGame(*app_);
    app_->RunFrame();
}

// The application goes before the directory it keeps its data in.
StartedGame::~StartedGame() {
    app_->NotifyQuit();
    app_.reset();
    std::filesystem::remove_all(dir_);
}

// Works on a copy of the match details and stores it before the scene is loaded. The closing frame
// lets the swap happen before the caller looks for InGameManager.
void StartedGame::StartMatch(GameMode mode, int players, BoardColors colour, std::vector<std::string> names) {
    GlobalGameManager& state = *GlobalGameManager::instance;
    state.SetUserId("U1");
    state.playersName = std::move(names);
    MatchDetails md = state.GetMatchDetails();
    md.gameMode = mode;
    md.numberOfPlayers = players;
    md.userChoosenColor = colour;
    state.SetMatchDetails(md);
    state.LoadScene(GameScenes::InGame);
    app_->RunFrame();
}
