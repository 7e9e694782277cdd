#pragma once

#include <string_view>
#include <vector>

#include "core/records/RecordRead.h"
#include "wallet/coin_packages.h"

// The "/getcoinpackages" reply: "status" true when the list is valid, the packages in "result".
struct coinresponce {
    bool status = false;
    std::vector<coin_packages> result;

    static RecordRead<coinresponce> Read(std::string_view text);
};
