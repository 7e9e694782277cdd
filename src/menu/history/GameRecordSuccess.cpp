/*
 * Parses the history reply into its header fields and a list of matches, giving each entry its own
 * reader so that one failure stays with that entry.
 */
#include "menu/history/GameRecordSuccess.h"

#include "core/net/replies/TypedReply.h"

RecordRead<GameRecordSuccess> GameRecordSuccess::Read(std::string_view text) {
    return ReadTypedReply<GameRecordSuccess>(text, [](engine::TypedJsonReader& r, GameRecordSuccess& reply) {
        r.Bool("status", reply.status);
        r.Text("success", reply.success);
        r.Text("message", reply.message);
        const auto* records = r.Array("result");
        if (!records) return;
        for (const auto& item : *records) {
            // A null entry is dropped without a note in skipped.
            if (item.is_null()) continue;
            engine::TypedJsonReader itemReader(item);
            GameRecord record;
            record.ReadFrom(itemReader);
            if (itemReader.Failed()) reply.skipped.push_back(itemReader.Error());
            else reply.result.push_back(std::move(record));
        }
    });
}
