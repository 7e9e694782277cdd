/*
 * Sorts a form's reply into transport error, unreadable body or server answer, in that order; the
 * first two return with `accepted` and `answered` still false.
 */
#include "account/profile/AccountFormReply.h"

#include "core/net/replies/ServerReply.h"
#include "core/net/replies/StartupReplies.h"

AccountFormReply AccountFormReply::Read(const std::string& serverResponse, const std::string& errorMessage) {
    if (!errorMessage.empty()) return {.message = errorMessage};
    const ServerReply reply(serverResponse);
    if (!reply.Readable()) return {.message = kNoReply};
    return {.message = ServerReply::NotNull(&reply.Root(), "message").value_or(""),
            .accepted = StartupReplies::SuccessIsOne(serverResponse),
            .answered = true};
}
