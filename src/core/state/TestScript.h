#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

// The first-run wipe: created before the GlobalGameManager reads the records, it deletes every stored
// preference once per installation (until "firsttime4" is set). Its debug keys shrink (A) and restore
// (S) its images, each over a random duration between minSpeed and maxSpeed seconds.
class TestScript : public engine::Behaviour {
public:
    static constexpr const char* kFirstRunKey = "firsttime4";

    std::vector<engine::Ref<engine::Image>> childImages;
    float minSpeed = 0.5f;  // seconds
    float maxSpeed = 1.5f;  // seconds

    void Awake() override;
    void Update() override;

private:
    void ScaleImages(float to);
};
