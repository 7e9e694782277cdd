#pragma once

#include <string>

#include "engine/json/TypedJsonReader.h"

// Another player of a game entry in the wallet history.
struct subuser {
    std::string tableId;
    std::string userId;
    std::string isWin;
    std::string profile_img;
    std::string user_name;

    void ReadFrom(engine::TypedJsonReader& r) {
        r.Text("tableId", tableId);
        r.Text("userId", userId);
        r.Text("isWin", isWin);
        r.Text("profile_img", profile_img);
        r.Text("user_name", user_name);
    }
};
