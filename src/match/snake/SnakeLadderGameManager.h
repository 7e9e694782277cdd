#pragma once

#include <array>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class TokenScriptSnake;

// The snake-and-ladder board's builder and die: at start it lays out its runs of numbered squares, and
// the space key (or the roll button) rolls the steps the token walks next. A roll while the token walks
// is ignored, so a walk's steps never change under it. Lives as long as the "SnakeLadder" scene; the
// first one created keeps `instance`.
class SnakeLadderGameManager : public engine::Behaviour {
public:
    // One call of GenrateBordNumbers: the scene's rows.
    struct Run {
        int firstIndex;
        int lastIndex;
        bool isrevers;
    };

    static inline SnakeLadderGameManager* instance = nullptr;

    engine::Template squareTemplate;  // an image with a child text "Num"
    engine::Ref<engine::Node> container;
    std::array<engine::SpriteRef, 3> numberSprites;          // even, odd, 100 (reverse runs only)
    std::vector<engine::Ref<engine::Node>> bordNumnersList;  // a square's index is its position
    engine::Ref<TokenScriptSnake> token;
    int randomNum = 0;  // steps still to walk
    std::vector<Run> boardRuns;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Adds the squares firstIndex … lastIndex − 1 (reverse: firstIndex … lastIndex + 1) after the others.
    void GenrateBordNumbers(int firstIndex, int lastIndex, bool isrevers);
    // 1..6 steps for the next walk, with the dice sound; nothing while the token walks.
    void RollDice();

private:
    void AddSquare(int number, bool isrevers);
};
