#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Reads the JSON data of one received Socket.IO packet in a single pass straight into a value, so a
// busy table's events cost no pre-scan and no token buffer. It takes what the JSON library's parser
// takes (strict RFC 8259, UTF-8 checked, the same number kinds) and refuses data nested deeper than
// maxDepth, which recursive consumers could not bear. Stateless; one call per packet.
class SocketIoJsonReader {
public:
    // Reads into out, which is left unspecified when the text is refused (false).
    static bool Read(std::string_view text, int maxDepth, nlohmann::json& out);
};

}  // namespace engine
