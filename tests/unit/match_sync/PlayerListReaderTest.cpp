// The "playerObject" reader and the check of a list before it changes anything.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "match/sync/PlayerListReader.h"

namespace {

using Json = nlohmann::ordered_json;

// A record with the keys that the uses below check. The flag changes only the status, so a
// departed player still has tokens unless a test erases them.
Json Player(const std::string& id, bool active = true) {
    return {{"userId", id},
            {"userName", "name" + id},
            {"image", ""},
            {"totalLifes", 3},
            {"Score", "10"},
            {"isOneKill", 0},
            {"isStart", true},
            {"tableId", "T9"},
            {"status", active ? "Active" : "Left"},
            {"fourToken",
             Json::array({{{"tokenIndex", 0}, {"position", 5}}, {{"tokenIndex", 1}, {"position", 0}}})},
            {"isturn", false},
            {"isWin", false},
            {"randomBooster", 0},
            {"choiseBooster", 0}};
}

// Wraps the list once more, because the reader expects the event's argument array around it.
std::string Event(const Json& players) { return Json::array({players}).dump(); }

// Seats everybody and gives the snapshot room for two, so neither player is excused from any key
// and the faults below come from the use alone.
const PlayerList::Board kEveryoneSeated{[](const std::string&) { return true; }, 2};

}  // namespace

TEST(PlayerListReader, TextThatIsNoListReadsAsNone) {
    // Several of these are valid JSON. They fail because the first argument is missing or is not
    // itself an array.
    for (const char* text : {"", "{", "null", "{\"a\":1}", "[]", "[1]", "[{\"userId\":\"1\"}]", "[\"x\"]"})
        EXPECT_FALSE(PlayerListReader::Read(text)) << text;
    // An empty list is still a list, unlike "[]", which holds no argument. Callers must therefore
    // expect a list without players.
    EXPECT_TRUE(PlayerListReader::Read("[[]]"));
}

TEST(PlayerListReader, ReadsTheKeysAndOnlyJsonTrueAsTrue) {
    Json a = Player("7");
    a["totalLifes"] = 2.9;
    a["Score"] = 12;
    // Player 7 comes first, so if 1 or "true" counted as true, it would take both the turn and the
    // win from player 8.
    a["isturn"] = 1;
    a["isWin"] = "true";
    Json b = Player("8");
    b["isturn"] = true;
    b["isWin"] = true;
    const auto list = PlayerListReader::Read(Event({a, b}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->players.size(), 2u);
    // The lives are cut to a whole number: 2.9 gives 2.
    EXPECT_EQ(list->players[0].Lives(), 2);
    EXPECT_EQ(*list->players[0].Score.value, "12");
    EXPECT_EQ(list->TurnUserId(), "8");
    EXPECT_EQ(*list->FirstWinner()->userId.value, "8");
    EXPECT_TRUE(list->Starts());
    EXPECT_TRUE(list->players[0].IsActive());
}

TEST(PlayerListReader, NobodyOnTurnGivesTheEmptyId) {
    const auto list = PlayerListReader::Read(Event({Player("1"), Player("2")}));
    EXPECT_EQ(list->TurnUserId(), "");
    // A missing winner is a null pointer, while a missing turn is an empty text, so the two
    // results need different checks.
    EXPECT_EQ(list->FirstWinner(), nullptr);
}

TEST(PlayerListReader, StartsOnlyWhenTheFirstPlayerSaysSo) {
    Json first = Player("1");
    first["isStart"] = false;
    // The second player says isStart true in each of these lists, which must not make up for the
    // first one.
    EXPECT_FALSE(PlayerListReader::Read(Event({first, Player("2")}))->Starts());
    EXPECT_FALSE(PlayerListReader::Read(Event({Json::object(), Player("2")}))->Starts());
    // With no players there is no first one to ask, and the answer is no start.
    EXPECT_FALSE(PlayerListReader::Read(Event(Json::array()))->Starts());
}

struct FaultCase {
    // Also used as the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    PlayerListUse use;
    // Edits two complete players in place before they are sent, so each case states only what
    // differs from a good list.
    std::function<void(Json& first, Json& second)> change;
    // Written as the player's index, a dot and the key, such as "1.Score" for the second player;
    // empty when the list is fit for the use.
    std::optional<std::string> fault;
};

class PlayerListFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PlayerListFault, NamesTheFirstKeyTheUseLacks) {
    const FaultCase& c = GetParam();
    Json first = Player("1"), second = Player("2");
    c.change(first, second);
    const auto list = PlayerListReader::Read(Event({first, second}));
    // Reading succeeds even when keys are missing. Whether the list can be used is a separate
    // question, asked with Fault for one use.
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Fault(c.use, kEveryoneSeated), c.fault);
}

// Keys every use reads, and the ones only some do.
INSTANTIATE_TEST_SUITE_P(Uses, PlayerListFault,
                         ::testing::
                             Values(
                                 FaultCase{"complete_start", PlayerListUse::Start, [](Json&, Json&) {},
                                           std::nullopt},
                                 FaultCase{"start_needs_a_start", PlayerListUse::Start,
                                           [](Json& a, Json&) { a["isStart"] = 1; }, "0.isStart"},
                                 FaultCase{"start_needs_the_table_id", PlayerListUse::Start,
                                           [](Json& a, Json&) { a.erase("tableId"); }, "0.tableId"},
                                 FaultCase{"only_the_first_carries_the_table", PlayerListUse::Start,
                                           [](Json&, Json& b) { b.erase("tableId"); }, std::nullopt},
                                 FaultCase{"start_score_of_the_last_player", PlayerListUse::Start,
                                           [](Json&, Json& b) { b.erase("Score"); }, "1.Score"},
                                 FaultCase{"lives_must_be_a_number", PlayerListUse::Running,
                                           [](Json&, Json& b) { b["totalLifes"] = "three"; }, "1.totalLifes"},
                                 FaultCase{"lives_as_number_text", PlayerListUse::Running,
                                           [](Json&, Json& b) { b["totalLifes"] = "2.5"; }, std::nullopt},
                                 FaultCase{"boosters_are_whole_numbers", PlayerListUse::Running,
                                           [](Json& a, Json&) { a["randomBooster"] = 1.5; },
                                           "0.randomBooster"},
                                 FaultCase{"kill_flag_is_optional", PlayerListUse::Running,
                                           [](Json& a, Json&) { a.erase("isOneKill"); }, std::nullopt},
                                 FaultCase{"but_must_read_when_there", PlayerListUse::Running,
                                           [](Json& a, Json&) { a["isOneKill"] = "x"; }, "0.isOneKill"},
                                 FaultCase{"departed_players_need_no_tokens", PlayerListUse::Running,
                                           [](Json& a, Json&) {
                                               // The status is what excuses the missing tokens: the
                                               // same removal from an active player is a fault in
                                               // the next case.
                                               a["status"] = "Left";
                                               a.erase("fourToken");
                                           },
                                           std::nullopt},
                                 FaultCase{"active_players_do", PlayerListUse::Running,
                                           [](Json& a, Json&) { a.erase("fourToken"); }, "0.fourToken"},
                                 FaultCase{"token_index_must_read", PlayerListUse::Running,
                                           [](Json& a, Json&) { a["fourToken"][1].erase("tokenIndex"); },
                                           "0.fourToken.tokenIndex"},
                                 FaultCase{"out_of_range_tokens_are_no_fault", PlayerListUse::Running,
                                           [](Json& a, Json&) {
                                               // 9 and 99 can be read as numbers, so the list
                                               // passes. Entries out of range are skipped when the
                                               // tokens are applied and do not cost the whole list.
                                               a["fourToken"][0] = {{"tokenIndex", 9}, {"position", 99}};
                                           },
                                           std::nullopt},
                                 FaultCase{"five_tokens_are_not_read", PlayerListUse::Running,
                                           [](Json& a, Json&) {
                                               // More than four entries make the reader leave the
                                               // array alone, so even entries that are no tokens
                                               // raise no fault.
                                               a["fourToken"] = Json::array({"x", "x", "x", "x", "x"});
                                           },
                                           std::nullopt},
                                 FaultCase{"waiting_needs_no_lives", PlayerListUse::Waiting,
                                           [](Json& a, Json&) { a.erase("totalLifes"); }, std::nullopt},
                                 FaultCase{"waiting_needs_names", PlayerListUse::Waiting,
                                           [](Json&, Json& b) { b.erase("userName"); }, "1.userName"},
                                 FaultCase{"null_picture_is_no_picture", PlayerListUse::Start,
                                           [](Json& a, Json&) { a["image"] = nullptr; }, std::nullopt},
                                 FaultCase{"a_winner_needs_an_id", PlayerListUse::WinnerOnly,
                                           [](Json&, Json& b) {
                                               // The id is needed only because this player wins: in
                                               // the next case two empty objects pass for the same
                                               // use.
                                               b.erase("userId");
                                               b["isWin"] = true;
                                           },
                                           "1.userId"},
                                 FaultCase{"other_states_read_nothing_else", PlayerListUse::WinnerOnly,
                                           [](Json& a, Json& b) { a = b = Json::object(); }, std::nullopt},
                                 FaultCase{"players_are_objects", PlayerListUse::Waiting,
                                           [](Json&, Json& b) { b = 5; }, "1.object"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerListReader, UnseatedPlayersAndThoseBeyondTheSnapshotNeedLess) {
    // The stranger lacks both lives and tokens, so each excuse below has something to excuse.
    Json first = Player("1"), stranger = Player("5");
    stranger.erase("totalLifes");
    stranger.erase("fourToken");
    const auto list = PlayerListReader::Read(Event({first, stranger}));
    // Seats player 1 only and gives the snapshot one place, so the second player is both unseated
    // and beyond the snapshot.
    const PlayerList::Board board{[](const std::string& id) { return id == "1"; }, 1};
    // A running list does not apply lives to a player without a seat, nor tokens beyond the
    // snapshot, so their absence is no fault.
    EXPECT_EQ(list->Fault(PlayerListUse::Running, board), std::nullopt);
    // A start still seats everybody, so the lives of the second player are required whatever the
    // board holds.
    EXPECT_EQ(list->Fault(PlayerListUse::Start, board), "1.totalLifes");
}
