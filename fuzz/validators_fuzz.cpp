// Feeds arbitrary bytes to the input validators and the date and time reader: they must answer, never
// crash or read out of bounds. The first line is the date text, the rest the time text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/util/Utility.h"
#include "engine/log/Logger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto validate : {Utility::IsValidAdharNo, Utility::IsValidMobileNo, Utility::IsValidAccountNo,
                          Utility::IsValidIFSC, Utility::IsValidPanNo, Utility::IsValidAadhaarName,
                          Utility::IsValidbankAddress, Utility::IsValidPassword, Utility::IsValidEmailId})
        validate(text);
    static engine::Logger log;
    static engine::Logger::Capture quiet(log);
    quiet.Clear();
    const size_t newline = text.find('\n');
    Utility::ParseTime(text.substr(0, newline),
                       newline == std::string_view::npos ? "" : text.substr(newline + 1), log);
    return 0;
}
