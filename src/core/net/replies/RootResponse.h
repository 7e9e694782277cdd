#pragma once

#include <string>
#include <string_view>

#include "core/records/RecordRead.h"

// The common head of a server reply: the success flags and the server's message.
struct RootResponse {
    bool status = false;
    std::string success;
    std::string message;

    static RecordRead<RootResponse> Read(std::string_view text);
};
