#pragma once

#include <string>

// One entry of the hub's recent-transactions strip as shown: the date ("dd-MMM") and the whole amount.
struct TransactionDTO {
    std::string Date;
    std::string amount;
};
