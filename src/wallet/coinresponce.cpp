/*
 * Reads the reply's JSON text into a coinresponce, appending one coin_packages for each item of
 * "result".
 */
#include "wallet/coinresponce.h"

#include "core/net/replies/TypedReply.h"

RecordRead<coinresponce> coinresponce::Read(std::string_view text) {
    return ReadTypedReply<coinresponce>(text, [](engine::TypedJsonReader& r, coinresponce& reply) {
        r.Bool("status", reply.status);
        r.Items("result", [&](engine::TypedJsonReader& item) { reply.result.emplace_back().ReadFrom(item); });
    });
}
