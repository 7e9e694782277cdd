#include "match/ui/ChatAndGiftDisplay.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "match/ui/FlyingGift.h"
#include "match/ui/GiftCatalogue.h"
#include "match/ui/InGameLinks.h"
#include "match/ui/InGameUiManager.h"
#include "match/ui/TimedPopUp.h"

void ChatAndGiftDisplay::WaitAndShowChatsAndGifts(const std::string& senderId, const std::string& receiverId,
                                                  const std::string& title, const std::string& desc) {
    const auto sender = InGameLinks::Current().FindSeat(senderId);
    if (!sender) return;
    if (title == GameConstant::MESSAGE_IDENTIFIER_TEXT) {
        if (sender->messagePopUp) TimedPopUp::Play(*sender->messagePopUp, desc);
    } else if (title == GameConstant::GIFT_IDENTIFIER_TEXT) {
        ShowGift(*sender, receiverId, desc);
    }
}

void ChatAndGiftDisplay::ShowReceived(const std::string& from, const std::string& to,
                                      const std::string& title, const std::string& desc) {
    if (from == InGameLinks::Current().OwnUserId()) return;
    WaitAndShowChatsAndGifts(from, to, title, desc);
}

void ChatAndGiftDisplay::ShowGift(const InGameLinks::SeatOverlay& sender, const std::string& receiverId,
                                  const std::string& gift) {
    const auto receiver = InGameLinks::Current().FindSeat(receiverId);
    InGameUiManager* ui = InGameUiManager::instance;
    if (!receiver || !ui) return;
    engine::Node* layer = ui->GetLayers()[static_cast<size_t>(ScreenLayers::Layer2)].Get();
    const engine::Template& iconTemplate = ui->GetGiftObject();
    if (!layer || !iconTemplate.build) return;
    // The name comes from another player: only a gift we know may name a picture.
    const auto picture = GiftCatalogue::PicturePath(gift);
    if (!picture) {
        ui->App().Log().Error("unknown gift received");
        return;
    }
    engine::Node& icon = ui->App().GetScene().Instantiate(iconTemplate, layer);
    if (auto* image = icon.GetComponent<engine::Image>()) image->SetSprite(*picture);
    auto* flight = icon.GetComponent<FlyingGift>();
    if (!flight) flight = &icon.AddComponent<FlyingGift>();
    flight->Fly(sender.giftPos, receiver->giftPos);
}
