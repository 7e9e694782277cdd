/*
 * Fills the record from the reply's two named fields through the shared typed reader.
 */
#include "wallet/withdraw.h"

#include "core/net/replies/TypedReply.h"

RecordRead<withdraw> withdraw::Read(std::string_view text) {
    return ReadTypedReply<withdraw>(text, [](engine::TypedJsonReader& r, withdraw& reply) {
        r.Int("success", reply.success);
        r.Text("message", reply.message);
    });
}
