/*
 * Holds one history entry and fills itself from a typed JSON reader, each member from the key of
 * the same name. TransactionDetailsDTO appends a default entry to its list and then calls ReadFrom
 * on it in place.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/TypedJsonReader.h"

// One entry of a transaction-history reply as the hub's strip reads it; the date-time stays text
// ("2024-03-05T10:20:00").
struct TransactionData {
    std::string orderId;
    std::string transactionId;
    std::string transactionType;
    int32_t mainWallet = 0;
    // A whole number, which the hub prints straight after the rupee sign.
    int32_t transactionAmount = 0;
    int32_t balance = 0;
    std::string transactionMode;
    std::string transactionStatus;
    std::string transactionDate;

    void ReadFrom(engine::TypedJsonReader& r) {
        r.Text("orderId", orderId);
        r.Text("transactionId", transactionId);
        r.Text("transactionType", transactionType);
        r.Int("mainWallet", mainWallet);
        r.Int("transactionAmount", transactionAmount);
        r.Int("balance", balance);
        r.Text("transactionMode", transactionMode);
        r.Text("transactionStatus", transactionStatus);
        r.Text("transactionDate", transactionDate);
    }
};
