#pragma once

#include <string>
#include <string_view>

// Standard base64 (with padding) of raw bytes, the form the KYC form carries document photos in.
// Stateless.
class Base64Text {
public:
    static std::string Encode(std::string_view bytes);
};
