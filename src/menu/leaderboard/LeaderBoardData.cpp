/*
 * Maps the leaderboard's JSON onto LeaderBoardData field by field, adding one entry for each item
 * of "data" in the order they arrive.
 */
#include "menu/leaderboard/LeaderBoardData.h"

#include "core/net/replies/TypedReply.h"

RecordRead<LeaderBoardData> LeaderBoardData::Read(std::string_view text) {
    return ReadTypedReply<LeaderBoardData>(text, [](engine::TypedJsonReader& r, LeaderBoardData& reply) {
        r.Text("message", reply.message);
        r.Int("success", reply.success);
        r.Bool("status", reply.status);
        r.Items("data", [&reply](engine::TypedJsonReader& item) {
            LeaderBoardDetails& entry = reply.data.emplace_back();
            item.Text("user_name", entry.user_name);
            item.Int("userId", entry.userId);
            // Read as a double, then narrowed to the float the record holds; 0 stands if nothing
            // is read.
            double won = 0;
            item.Double("winWallet", won);
            entry.winWallet = static_cast<float>(won);
        });
    });
}
