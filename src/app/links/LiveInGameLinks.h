#pragma once

#include "match/ui/InGameLinks.h"

// The live bodies of InGameLinks: each reaches its target through the target's `instance` and answers
// as the fallback while the target is not alive. Installed for the run by the composition root.
class LiveInGameLinks : public InGameLinks {
public:
    MatchDetails GetMatchDetails() override;
    void SetSettingsData(const SettingsData& settings) override;
    std::string OwnUserId() override;
    bool IsPreviousMatchTableFound() override;
    bool IsOpenRoomsListRequested() override;
    BalanceEvent::Connection SubscribeBalance(std::function<void(const std::string&)> listener) override;
    void WaitAndLeaveTable(MainMenuScreens screen) override;
    void ShowWinnerScreen() override;
    std::optional<std::string> TargetPlayerForGift() override;
    std::optional<SeatOverlay> FindSeat(const std::string& userId) override;
    void SendMessage(const std::string& receiverId, const std::string& title,
                     const std::string& desc) override;
};
