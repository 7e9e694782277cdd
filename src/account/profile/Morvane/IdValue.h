#pragma once

#include <string>

namespace Morvane {

// One row of the profile's info list: its label and its value.
struct IdValue {
    std::string id;
    std::string value;

    bool operator==(const IdValue&) const = default;
};

}  // namespace Morvane
