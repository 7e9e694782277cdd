/*
 * Starts the icon at zero scale, then grows and moves it at the same time over one shared
 * duration, with a separate timer for its removal.
 */
#include "match/ui/FlyingGift.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"

void FlyingGift::Fly(engine::Vec2 from, engine::Vec2 to) {
    engine::Node& icon = GetNode();
    icon.SetPosition(from);
    icon.SetLocalScale({0, 0});
    App().Tweens().Scale(icon, {1, 1}, GameConstant::IN_ANIMATION_TIME);
    App().Tweens().Move(icon, to, GameConstant::IN_ANIMATION_TIME);
    // The delay counts from the start of the flight, so the icon rests at the receiver only for
    // what remains after IN_ANIMATION_TIME.
    Invoke("Remove", GameConstant::GIFT_ICON_ACTIVE_DURATION,
           [this] { App().GetScene().Destroy(GetNode()); });
}
