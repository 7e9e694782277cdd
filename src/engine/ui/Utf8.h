#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 <-> code points. Malformed bytes decode as U+FFFD, so outside text never breaks layout.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeUtf8(char32_t c);

}  // namespace engine
