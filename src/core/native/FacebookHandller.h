#pragma once

#include "engine/scene/Behaviour.h"

// The registration screen's handle on the social network's login, over the phone's social-login facade.
// Lives on a persistent root for the whole run.
class FacebookHandller : public engine::Behaviour {
public:
    static inline FacebookHandller* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Login();
    void LogOut();
};
