/*
 * Reads the reply text field by field: "status" into the flag, then each "result" item into a new
 * `Banner`.
 */
#include "core/net/replies/Banner_responce.h"

#include "core/net/replies/TypedReply.h"

RecordRead<Banner_responce> Banner_responce::Read(std::string_view text) {
    return ReadTypedReply<Banner_responce>(text, [](engine::TypedJsonReader& r, Banner_responce& reply) {
        r.Bool("status", reply.status);
        r.Items("result", [&](engine::TypedJsonReader& item) { reply.result.emplace_back().ReadFrom(item); });
    });
}
