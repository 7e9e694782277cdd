/*
 * Gathers a player's identity and bank details and writes them as one JSON object. Every field is
 * an optional text, so ToJson can be called on a partly filled record.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// Request body of a KYC submission.
struct AddKycData {
    RequestText userId;
    RequestText mobile;
    RequestText aadharUserName;
    RequestText panUserName;
    RequestText aadharNo;
    RequestText panNo;
    // The image fields are texts like the rest and go into the JSON unchanged.
    RequestText aadharFrontImg;
    RequestText aadharBackImg;
    RequestText panImg;
    RequestText accno;
    RequestText accHolderName;
    RequestText ifsc;
    RequestText bankName;
    RequestText bankCity;

    // The keys keep the order listed here. A field never filled is sent as null and one set to an
    // empty text as "", so the two stay distinct for the server.
    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"mobile", TextOrNull(mobile)},
            {"aadharUserName", TextOrNull(aadharUserName)},
            {"panUserName", TextOrNull(panUserName)},
            {"aadharNo", TextOrNull(aadharNo)},
            {"panNo", TextOrNull(panNo)},
            {"aadharFrontImg", TextOrNull(aadharFrontImg)},
            {"aadharBackImg", TextOrNull(aadharBackImg)},
            {"panImg", TextOrNull(panImg)},
            {"accno", TextOrNull(accno)},
            {"accHolderName", TextOrNull(accHolderName)},
            {"ifsc", TextOrNull(ifsc)},
            {"bankName", TextOrNull(bankName)},
            {"bankCity", TextOrNull(bankCity)},
        };
    }
};
