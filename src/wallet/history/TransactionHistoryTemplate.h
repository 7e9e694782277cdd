#pragma once

#include "engine/scene/Template.h"

// The TransactionHistory screen: title bar, the list card of wallet entries and, over it, the detail
// view of one entry with its opponents.
class TransactionHistoryTemplate {
public:
    static constexpr float kAmountWidth = 144;   // the row's "Amount" box, canvas units
    static constexpr float kAmountFontSize = 30;  // for amounts that fit; longer ones get smaller


    static engine::Template Make();
    // One entry: "Amount" on a dark chip, "Header_", "Header_small", the "status" icon, "Date", and a
    // "Button" over the whole row. The texts it starts with are what an entry it cannot read shows.
    static engine::Template Row();
    // One opponent of a game: "Header_" and "Header_small".
    static engine::Template OpponentRow();
};
