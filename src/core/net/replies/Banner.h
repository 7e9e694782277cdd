#pragma once

#include <cstdint>
#include <string>

#include "engine/json/TypedJsonReader.h"

// One home banner: its picture's address and its caption.
struct Banner {
    int32_t banner_id = 0;
    std::string banner_image;
    std::string banner_tt;

    void ReadFrom(engine::TypedJsonReader& r) {
        r.Int("banner_id", banner_id);
        r.Text("banner_image", banner_image);
        r.Text("banner_tt", banner_tt);
    }
};
