#pragma once

namespace engine {

// Where this build tree keeps the built assets, fixed when the build is configured. The path is written
// into one generated source file only, so every other file compiles with the same command line in each
// clone of the project, and the compiler cache serves them all.
class BuildPaths {
public:
    static const char* AssetDir();
};

}  // namespace engine
