#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Task.h"

namespace engine {
class Node;
}

struct coin_packages;

// The deposit page's coin-package list: each time it becomes active it fetches "/getcoinpackages"
// (its own GET, no token) and, on a valid list, replaces its tiles with one per package whose button
// opens that package's UPI payment page. A failed or refused fetch leaves the tiles as they were.
// Lives with the wallet panel; the fetch ends when the list is deactivated.
class addmoney_packahes : public engine::Behaviour {
public:
    engine::Ref<engine::Node> context;  // the tiles' container
    engine::Template pref_object;       // one tile: "coin_pnl/Text", "coin_pnl (1)" with its "Text"

    void OnEnable() override;

private:
    engine::Task GetCoinPackages();
    void ShowPackages(const std::vector<coin_packages>& packages);
};
