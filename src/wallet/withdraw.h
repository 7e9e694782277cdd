#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/RecordRead.h"

// The "/withdraw" reply: "success" 1 when the request was taken, else "message" says why not.
struct withdraw {
    int32_t success = 0;
    std::string message;

    static RecordRead<withdraw> Read(std::string_view text);
};
