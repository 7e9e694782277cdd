/*
 * Handles taps on the gift picker. A tap that passes the button lock is turned into a gift name
 * and a receiver, sent as a gift message, and followed by closing the screen.
 */
#include "match/ui/GiftManager.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "match/ui/GiftCatalogue.h"
#include "match/ui/InGameLinks.h"
#include "match/ui/InGameUiManager.h"

namespace {
bool TakeTap() { return !InGameUiManager::instance || InGameUiManager::instance->TakeLockedTap(); }
}  // namespace

void GiftManager::OnClickOnButton(const std::string& eventName) {
    if (!TakeTap()) return;
    if (eventName == "back") Close();
    else App().Log().Error("UnHandlled Event found in GiftManager = " + eventName);
}

void GiftManager::OnClickOnGiftIcon(engine::Image* giftIcon) {
    if (!TakeTap()) return;
    auto& links = InGameLinks::Current();
    // The name is read back from the icon's picture path, so a null icon and a picture outside the
    // catalogue both end as no gift.
    const auto gift = giftIcon ? GiftCatalogue::NameOfPicture(giftIcon->Sprite().path) : std::nullopt;
    const auto target = links.TargetPlayerForGift();
    if (!gift) App().Log().Error("gift icon without a gift picture");
    else if (!target) App().Log().Error("no seat chosen for the gift");
    else links.SendMessage(*target, GameConstant::GIFT_IDENTIFIER_TEXT, *gift);
    // Closes on failure too, so a gift that could not be sent leaves only the log entry.
    Close();
}

void GiftManager::Close() {
    if (InGameUiManager::instance) InGameUiManager::instance->DestroyOldScreen(InGameScreens::Gift);
}
