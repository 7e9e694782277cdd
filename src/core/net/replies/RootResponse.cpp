/*
 * Reads the head fields of a reply by key; text that does not parse becomes a failure through
 * ReadTypedReply.
 */
#include "core/net/replies/RootResponse.h"

#include "core/net/replies/TypedReply.h"

RecordRead<RootResponse> RootResponse::Read(std::string_view text) {
    return ReadTypedReply<RootResponse>(text, [](engine::TypedJsonReader& r, RootResponse& reply) {
        r.Bool("status", reply.status);
        // Kept as text here, while Transaction_data reads the same key as an integer.
        r.Text("success", reply.success);
        r.Text("message", reply.message);
    });
}
