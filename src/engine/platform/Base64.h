#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Standard base64 text (the A-Z a-z 0-9 + / alphabet, '=' padding, no line breaks). Stateless.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
};

}  // namespace engine
