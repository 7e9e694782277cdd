/*
 * Refills the package list each time the component is enabled. OnEnable starts the GetCoinPackages
 * coroutine, which waits for the reply and hands its packages to ShowPackages only when the
 * transport, the JSON and the reply's own status are all good. ShowPackages then swaps the old
 * tiles for new ones, whose buttons pass their amount and id on to WalletManager.
 */
#include "wallet/addmoney_packahes.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "wallet/WalletManager.h"
#include "wallet/coinresponce.h"

namespace {

// A path that finds no node, or a node without a Text, is skipped, so the tile's other texts are
// still set.
void SetText(engine::Node& tile, const char* path, const std::string& text) {
    engine::Node* node = tile.Find(path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

void addmoney_packahes::OnEnable() { StartCoroutine(GetCoinPackages()); }

engine::Task addmoney_packahes::GetCoinPackages() {
    const engine::HttpResponse reply =
        co_await App().Http().Fetch(engine::HttpRequest::Get(GameConstant::BASE_URL + "/getcoinpackages"));
    App().Log().Info("coin packages: " + reply.body);
    if (reply.error != engine::HttpError::None) co_return;
    const auto read = coinresponce::Read(reply.body);
    // Ok() comes first so that record is not dereferenced after a failed read.
    if (!read.Ok() || !read.record->status) co_return;
    ShowPackages(read.record->result);
}

void addmoney_packahes::ShowPackages(const std::vector<coin_packages>& packages) {
    engine::Node* list = context.Get();
    if (!list) return;
    auto& scene = App().GetScene();
    for (const auto& child : list->Children()) scene.Destroy(*child);
    for (size_t i = 0; i < packages.size(); ++i) {
        const coin_packages& package = packages[i];
        engine::Node& tile = scene.Instantiate(pref_object, list);
        tile.SetName("CoinTile" + std::to_string(i + 1));  // tells the tiles apart by their place
        SetText(tile, "coin_pnl/Text", package.CP_COINS);
        SetText(tile, "coin_pnl (1)/Text", package.CP_AMOUNT);
        engine::Node* buy = tile.Find("coin_pnl (1)");
        auto* button = buy ? buy->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // Amount and id are copied into the listener: package refers into the reply, which is gone
        // once the coroutine ends, well before a tap.
        button->AddListener([amount = package.CP_AMOUNT, id = package.CP_ID] {
            if (WalletManager::instance) WalletManager::instance->add_money_package(amount, id);
        });
    }
}
