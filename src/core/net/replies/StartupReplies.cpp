/*
 * Answers three yes/no or number questions from raw reply texts. Each method builds its own
 * ServerReply, looks up one field as text and compares or converts it, so no state passes between
 * calls. The first two require a true "status" and accept "result" as an object or as a list whose
 * first element is one.
 */
#include "core/net/replies/StartupReplies.h"

#include <cstdint>
#include <limits>

#include "core/net/replies/ServerReply.h"
#include "core/util/DecimalText.h"

bool StartupReplies::IsUnderMaintenance(std::string_view serverResponse) {
    const ServerReply reply(serverResponse);
    // A missing field gives an empty optional, which never equals "Yes"; the comparison is exact,
    // so "yes" reads as no maintenance.
    return reply.StatusTrue() && ServerReply::NotNull(reply.Object("result"), "maintainance") == "Yes";
}

std::optional<int> StartupReplies::SpinWheelSeconds(std::string_view serverResponse) {
    const ServerReply reply(serverResponse);
    if (!reply.StatusTrue()) return std::nullopt;
    const auto minutes = ServerReply::NotNull(reply.Object("result"), "spinWheelTimer");
    int32_t value = 0;
    if (!minutes || !DecimalText::ParseWhole(*minutes, value)) return std::nullopt;
    // Checked before multiplying, since signed overflow is undefined. With a 32-bit int the
    // largest accepted value is 35791394, giving 2147483640 seconds; 35791395 would not fit. Zero
    // and negative minutes pass, and 5 gives 300.
    if (value > std::numeric_limits<int>::max() / 60 || value < std::numeric_limits<int>::min() / 60)
        return std::nullopt;
    return value * 60;
}

// Unlike the other two, this looks at the root of the reply and does not ask for a true "status".
bool StartupReplies::SuccessIsOne(std::string_view serverResponse) {
    const ServerReply reply(serverResponse);
    const auto success = ServerReply::NotNull(&reply.Root(), "success");
    int32_t value = 0;
    return success && DecimalText::ParseWhole(*success, value) && value == 1;
}
