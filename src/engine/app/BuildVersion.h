#pragma once

namespace engine {

// The application's version, the project's version when the build was configured. Kept in one
// generated source file, so a new version recompiles that file only.
class BuildVersion {
public:
    static const char* Text();
};

}  // namespace engine
