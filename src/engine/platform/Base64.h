#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Standard base64 text (the A-Z a-z 0-9 + / alphabet, '=' padding, no line breaks). Stateless.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes) {
        return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
};

}  // namespace engine
