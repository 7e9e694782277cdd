#pragma once

#include <string>

#include "engine/json/TypedJsonReader.h"

// One coin package of the "/getcoinpackages" reply: its id, name, the coins it gives and its price in
// rupees, all as text.
struct coin_packages {
    std::string CP_ID;
    std::string CP_NAME;
    std::string CP_COINS;
    std::string CP_AMOUNT;

    void ReadFrom(engine::TypedJsonReader& r) {
        r.Text("CP_ID", CP_ID);
        r.Text("CP_NAME", CP_NAME);
        r.Text("CP_COINS", CP_COINS);
        r.Text("CP_AMOUNT", CP_AMOUNT);
    }
};
