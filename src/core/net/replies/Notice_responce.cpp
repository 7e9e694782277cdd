/*
 * Turns the home notice reply into a record, taking the banner text from the nested "result"
 * object; text that does not parse gives a failure.
 */
#include "core/net/replies/Notice_responce.h"

#include "core/net/replies/TypedReply.h"

RecordRead<Notice_responce> Notice_responce::Read(std::string_view text) {
    return ReadTypedReply<Notice_responce>(text, [](engine::TypedJsonReader& r, Notice_responce& reply) {
        r.Bool("status", reply.status);
        r.Nested("result", [&](engine::TypedJsonReader& inner) {
            inner.Text("ftbanner_text", reply.result.ftbanner_text);
        });
    });
}
