#pragma once

#include <string>

// What the server said to one of the account forms (password change, profile update, rename): the text
// to show and whether the change was taken ("success" 1). A transport error shows its own text; an
// empty or unreadable reply shows "Server response not found.". A value.
struct AccountFormReply {
    static constexpr const char* kNoReply = "Server response not found.";

    std::string message;
    bool accepted = false;
    bool answered = false;  // the server sent a readable reply

    static AccountFormReply Read(const std::string& serverResponse, const std::string& errorMessage);
};
