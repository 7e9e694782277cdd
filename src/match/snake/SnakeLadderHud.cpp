#include "match/snake/SnakeLadderHud.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/snake/SnakeLadderGameManager.h"
#include "match/snake/TokenScriptSnake.h"

void SnakeLadderHud::Update() {
    if (App().GetInput().BackKeyDown()) OnClickOnBack();
    ShowState();
}

void SnakeLadderHud::ShowState() {
    const int steps = SnakeLadderGameManager::instance ? SnakeLadderGameManager::instance->randomNum : 0;
    const bool walking = token && token->IsWalking();
    // A walk counts the steps down; the die keeps the face rolled and dims once the walk has used it.
    if (!walking && steps >= 1 && steps <= 6) shownFace_ = steps;
    if (engine::Image* die = dieFace.Get(); die && shownFace_ > 0) {
        die->SetSprite("Dices/WhiteDice/face" + std::to_string(shownFace_));
        die->SetColor(engine::Color::White().WithAlpha(steps > 0 ? 1.0f : kIdleDieAlpha));
    }
    if (engine::Text* status = statusText.Get(); status && token)
        status->SetText(token->isFirstMove ? "Roll the die, then walk"
                                           : "Square " + std::to_string(token->tokenPos + 1));
}

void SnakeLadderHud::OnClickOnBack() {
    if (leaving_) return;
    leaving_ = true;
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    StartCoroutine(ReturnToMenu());
}

engine::Task SnakeLadderHud::ReturnToMenu() {
    co_await engine::EndOfFrame{};
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!game) co_return;
    // The splash belongs to the menu's first start, which came before this board.
    game->ToggleFirstTimeLoadBool(false);
    game->LoadScene(GameScenes::MainMenu);
}
