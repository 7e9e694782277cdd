#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

// The gift picker: tapping a gift sends it to the seat chosen with a seat's gift button. It lives as
// long as its screen, which closes after every gift tap.
class GiftManager : public engine::Behaviour {
public:
    // "back".
    void OnClickOnButton(const std::string& eventName);
    // A gift; its picture names the gift.
    void OnClickOnGiftIcon(engine::Image* giftIcon);

private:
    void Close();
};
