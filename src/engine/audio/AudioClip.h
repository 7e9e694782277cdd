#pragma once

#include <string>

namespace engine {

// A sound the asset library knows: its name, its file and its length in seconds.
struct AudioClip {
    std::string name;
    std::string path;
    double length = 0;
};

}  // namespace engine
