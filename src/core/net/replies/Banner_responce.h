/*
 * Holds the banners of one reply with its status flag, filled through `Read`.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/net/replies/Banner.h"
#include "core/records/RecordRead.h"

// The home banners reply.
struct Banner_responce {
    bool status = false;
    std::vector<Banner> result;

    static RecordRead<Banner_responce> Read(std::string_view text);
};
