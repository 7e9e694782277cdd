#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/LinkSlot.h"
#include "core/records/MatchDetails.h"
#include "core/records/SettingsData.h"
#include "core/ui/MainMenuScreens.h"
#include "engine/app/Signal.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

// The calls the in-game screens make into the application state, the match controller and the match client.
// The bodies here are the fallback, as if no target were alive: they do nothing and answer the target's
// defaults. The live bodies are the composition root's subclass, installed at start; tests put a stand-in in
// place with Scoped.
class InGameLinks : public LinkSlot<InGameLinks> {
public:
    using BalanceEvent = engine::Signal<const std::string&>;

    // What the chat and gift display needs of one seat.
    struct SeatOverlay {
        engine::Ref<engine::Node> messagePopUp;  // the seat's chat bubble
        engine::Vec2 giftPos;                    // world position gifts fly from and to
    };

    virtual ~InGameLinks() = default;

    // GlobalGameManager (the settings record is read through ManagerLinks)
    virtual MatchDetails GetMatchDetails() { return {}; }
    virtual void SetSettingsData(const SettingsData& /*settings*/) {}
    virtual std::string OwnUserId() { return {}; }              // PlayerPersonalDetails.userId
    virtual bool IsPreviousMatchTableFound() { return false; }  // isPreviousMatchTableFound
    virtual bool IsOpenRoomsListRequested() { return false; }   // Request_show_window

    // InGameManager
    virtual BalanceEvent::Connection SubscribeBalance(std::function<void(const std::string&)> /*listener*/) {
        return {};
    }
    virtual void WaitAndLeaveTable(MainMenuScreens /*screen*/) {}
    virtual void ShowWinnerScreen() {}
    // The user id on the seat last chosen with a seat's gift button in this match.
    virtual std::optional<std::string> TargetPlayerForGift() { return {}; }
    // GetPlayerObject(userId): the seat of that player, none when no seat matches.
    virtual std::optional<SeatOverlay> FindSeat(const std::string& /*userId*/) { return {}; }

    // SocketController
    virtual void SendMessage(const std::string& /*receiverId*/, const std::string& /*title*/,
                             const std::string& /*desc*/) {}
};
