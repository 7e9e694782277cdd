#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/net/replies/subuser.h"
#include "engine/json/TypedJsonReader.h"

// One wallet-history entry of the "/transition" reply; every member may be missing.
struct transaction {
    std::optional<int32_t> winWallet;
    std::optional<int32_t> fromUserId;
    std::optional<int32_t> toUserId;
    std::optional<int32_t> userId;
    std::optional<double> referalAmount;
    std::optional<int32_t> tableId;
    std::optional<double> betvalue;
    std::optional<int32_t> user_detail_id;
    std::optional<double> amount;
    std::optional<double> netamt;
    std::optional<std::string> referalAmountBy;
    std::optional<std::string> type;
    std::optional<std::string> isWin;
    std::optional<std::string> paymentType;
    std::optional<std::string> status;
    std::optional<std::string> created;  // local date and time, "YYYY-MM-DDTHH:MM:SS"
    std::vector<subuser> subusers;
    std::optional<double> coins;

    void ReadFrom(engine::TypedJsonReader& r);
    // Every member by its key, missing ones as null, as the typed serializer writes the entry.
    nlohmann::ordered_json ToJson() const;
};
