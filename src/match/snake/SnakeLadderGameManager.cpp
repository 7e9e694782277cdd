/*
 * Lays out the numbered squares once at start, then acts as the die for the token's walk. The runs
 * append to one shared list, whose length places the next square, so the order of the runs sets
 * the layout and the printed numbers do not. A roll only stores a step count and moves nothing
 * itself.
 */
#include "match/snake/SnakeLadderGameManager.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/snake/SnakeBoardLayout.h"
#include "match/snake/TokenScriptSnake.h"

namespace {

constexpr int kDieFaces = 6;
constexpr int kLastNumber = 100;  // its own picture in a reverse run

}  // namespace

void SnakeLadderGameManager::Awake() {
    if (!instance) instance = this;
}

void SnakeLadderGameManager::OnDestroy() {
    // A second manager never became the instance, so its end must not clear the first one's.
    if (instance == this) instance = nullptr;
}

void SnakeLadderGameManager::Start() {
    for (const Run& run : boardRuns) GenrateBordNumbers(run.firstIndex, run.lastIndex, run.isrevers);
}

void SnakeLadderGameManager::Update() {
    if (App().GetInput().GetKeyDown("space")) RollDice();
}

void SnakeLadderGameManager::RollDice() {
    if (token && token->IsWalking()) {
        App().Log().Info("snake and ladder: roll ignored while the token walks");
        return;
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Dice);
    // Range leaves out its upper bound, so 7 gives 1..6. Rolling again before walking replaces the
    // count.
    randomNum = App().Rng().Range(1, kDieFaces + 1);
    App().Log().Info("snake and ladder: rolled " + std::to_string(randomNum));
}

void SnakeLadderGameManager::GenrateBordNumbers(int firstIndex, int lastIndex, bool isrevers) {
    if (!container) {
        App().Log().Error("snake and ladder: no container for the squares");
        return;
    }
    if (isrevers) {
        // The end is left out here too: 100 down to 90 adds 100..91.
        for (int n = firstIndex; n > lastIndex; --n) AddSquare(n, true);
    } else {
        for (int n = firstIndex; n < lastIndex; ++n) AddSquare(n, false);
    }
}

void SnakeLadderGameManager::AddSquare(int number, bool isrevers) {
    engine::Node& square = App().GetScene().Instantiate(squareTemplate, container.Get());
    const std::string name = std::to_string(number);
    square.SetName(name);
    // Read before the square is appended, so the first gets position 0; appending earlier would
    // shift each by one.
    square.SetLocalPosition(SnakeBoardLayout::SquareCentre(static_cast<int>(bordNumnersList.size())));
    const bool last = isrevers && number == kLastNumber;
    if (auto* image = square.GetComponent<engine::Image>())
        image->SetSprite(numberSprites[last ? 2 : (number % 2 + 2) % 2]);
    if (!last)
        if (engine::Node* num = square.Find("Num"))
            if (auto* text = num->GetComponent<engine::Text>()) text->SetText(name);
    bordNumnersList.emplace_back(&square);
}
