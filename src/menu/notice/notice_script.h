#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

// The body of the Notifications screen: the server's notice when GlobalGameManager holds one, else the
// built-in notice on age, banned states, deposits and withdrawals. Lives with its screen and writes its
// text once, when the screen starts.
class notice_script : public engine::Behaviour {
public:
    engine::Ref<engine::Text> notice_txt;

    void Start() override;

    static std::string BuiltInNotice();
};
