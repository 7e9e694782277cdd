#pragma once

#include <string>
#include <vector>

#include "core/net/replies/subuser.h"
#include "core/net/replies/transaction.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Task.h"

struct TransactionRow;

// The TransactionHistory screen (menu screen 16): fetches the player's wallet history once per
// opening, lists every entry newest first by its kind, and opens a detail view with a game's
// opponents when a row is tapped. Lives as long as its screen; the fetch is its own task, so a reply
// that comes after the screen is gone is never read.
class TransactionRecord : public engine::Behaviour {
public:
    static constexpr const char* kNoReply = "Server response not found.";
    static constexpr const char* kNoRecord = "No record found";

    // Template references, set by the screen's template.
    engine::Ref<engine::Node> historyScreen;       // the list panel
    engine::Template historyRow;                   // "Amount", "Header_", "Header_small", "status", "Date", "Button"
    engine::Ref<engine::Node> historyContainer;    // the rows' parent
    engine::Ref<engine::Node> viewTransactionScreen;  // the detail view
    engine::Ref<engine::Node> t_historyScreen;        // shown again when the detail view closes
    engine::SpriteRef view_red_sprite, view_green_sprite;  // the detail view's amount backgrounds
    engine::Template transaction_profile_win_loss;         // an opponent row: "Header_", "Header_small"
    engine::Ref<engine::Node> transaction_profile_context;  // the opponent rows' parent
    int currentHistoryPageIndex = 0;

    void Start() override;
    // The fetch is out and its reply not yet handled.
    bool IsFetching() const { return fetching_; }

    void OnClickOnButton(const std::string& eventName);
    void ToggleHistoryPopUp(bool isShow, int historyIndex);
    void SpawnHistoryData_(std::vector<std::vector<transaction>> _data);
    void onView(const std::string& amount, engine::Color color_, const std::string& Header,
                const std::string& header_small, const engine::SpriteRef& coin_sprite, const std::string& date,
                const std::vector<subuser>& subusers);

private:
    engine::Task transaction_data();
    void SpawnRow(const TransactionRow& look, int number);
    void OnRowTapped(const engine::Ref<engine::Node>& row, const std::vector<subuser>& subusers);
    void SpawnOpponents(const std::vector<subuser>& subusers);
    void DestroyChildren(engine::Node* parent);

    bool fetching_ = false;
};
