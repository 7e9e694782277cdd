/*
 * Checks how a room reply is read and turned into the tables a player can choose from, without
 * starting the game or a server. Helpers build the reply text, RoomDetailsReply parses it into
 * rows, and RoomTable filters, orders and prices those rows. The tests cover the bad input a reply
 * may hold as well as the arithmetic, since the screens show these results directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/DecimalText.h"
#include "engine/log/Logger.h"
#include "menu/selection/RoomDetailsReply.h"
#include "menu/selection/RoomTable.h"

namespace {

// Builds one table as JSON. The entry is pasted in without quotes, so the caller decides its type:
// 10 gives a number, "\"10\"" gives text. The commission and time are always written as text, the
// player count as a number.
std::string Row(const std::string& id, const std::string& entry, int players, const char* isPrivate = "No",
                const char* commission = "20", const char* mode = "Classic", const char* time = "0") {
    return R"({"roomId":")" + id + R"(","roomTitle":"T )" + id + R"(","entryFee":)" + entry +
           R"(,"commision":")" + commission + R"(","players":)" + std::to_string(players) +
           R"(,"RoomType":"normal","RoomTime":")" + time + R"(","mode":")" + mode + R"(","isPrivate":")" +
           isPrivate + R"("})";
}

// Wraps the rows in a reply with status true. Rows are joined as they stand, so a test can slip in
// a malformed one such as a bare 7.
std::string Reply(const std::vector<std::string>& rows) {
    std::string text = R"({"status":true,"result":[)";
    for (size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
    return text + "]}";
}

std::vector<std::string> Ids(const std::vector<RoomData>& rooms) {
    std::vector<std::string> ids;
    for (const auto& r : rooms) ids.push_back(r.roomId);
    return ids;
}

// The capture refers to the log, so the log must be declared first: members are built in this
// order and destroyed in reverse.
class RoomTableTest : public ::testing::Test {
protected:
    RoomDetailsReply Read(const std::string& text) { return RoomDetailsReply(text, log); }
    engine::Logger log;
    engine::Logger::Capture capture{log};
};

// The pool is entry times players. For 11 with two players it is 22, and 20% off leaves 17.6. The
// ends are covered too: 0% pays the whole pool and 100% pays nothing.
TEST_F(RoomTableTest, WinningAmountIsThePoolLessTheCommission) {
    const struct {
        double entry;
        int players;
        double commission;
        double won;
    } cases[] = {{10, 2, 20, 16}, {10, 4, 20, 32}, {11, 2, 20, 17.6}, {50, 3, 0, 150}, {5, 2, 100, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoomTable::WinningAmount(c.entry, c.players, c.commission), c.won)
            << c.entry << " x " << c.players << " at " << c.commission << "%";
}

// The three tables at 10 stay in reply order, a, c, p, before b at 50. A fee sent as text sorts
// with the numeric ones, and private tables are not dropped at this stage.
TEST_F(RoomTableTest, KeepsTablesOfTheChosenSizeOrderedByEntryWithTiesInReplyOrder) {
    const auto reply = Read(Reply({Row("b", "50", 2), Row("four", "5", 4), Row("a", "10", 2),
                                   Row("c", "\"10\"", 2), Row("three", "1", 3), Row("p", "10", 2, "Yes")}));
    ASSERT_TRUE(reply.StatusTrue());
    // Without an override each row's own commission counts: 20 less 20% is 16.
    const auto two = RoomTable::Rooms(reply.Rows(), 2, std::nullopt, 2);
    EXPECT_EQ(Ids(two), (std::vector<std::string>{"a", "c", "p", "b"}));
    EXPECT_DOUBLE_EQ(two[0].winningAmount, 16);
    EXPECT_EQ(two[0].playercount, 0);
    EXPECT_EQ(Ids(RoomTable::Rooms(reply.Rows(), 4, std::nullopt, 4)), std::vector<std::string>{"four"});

    // When no table has the chosen size the list is empty; there is no fallback to another size.
    const auto onlyThree = Read(Reply({Row("x", "10", 3), Row("y", "20", 3)}));
    EXPECT_TRUE(RoomTable::Rooms(onlyThree.Rows(), 4, std::nullopt, 4).empty());
    EXPECT_TRUE(RoomTable::Rooms(onlyThree.Rows(), 2, std::nullopt, 2).empty());
}

// Private rows are considered whatever their size, so the four-player p2 wins over p1 because it
// comes later.
TEST_F(RoomTableTest, LastPrivateRowIsThePrivateRoomAndItsCommissionCanApplyToAll) {
    const auto reply = Read(Reply(
        {Row("p1", "10", 2, "Yes", "5"), Row("pub", "10", 2, "No", "20"), Row("p2", "20", 4, "Yes", "30")}));
    const auto* privateRoom = RoomTable::PrivateRoom(reply.Rows());
    ASSERT_NE(privateRoom, nullptr);
    EXPECT_EQ(privateRoom->room.roomId, "p2");
    EXPECT_DOUBLE_EQ(privateRoom->room.commission, 30);
    // The override of 30% replaces both rows' own rates: 20 less 30% is 14, where p1 alone would
    // give 19 and pub 16.
    const auto rooms = RoomTable::Rooms(reply.Rows(), 2, 30.0, 2);
    // Checked first, because the loop below would pass on an empty list.
    ASSERT_EQ(rooms.size(), 2u);
    for (const auto& room : rooms) EXPECT_DOUBLE_EQ(room.winningAmount, 14) << room.roomId;

    EXPECT_EQ(RoomTable::PrivateRoom(Read(Reply({Row("pub", "10", 2)})).Rows()), nullptr);
}

// One bad row must not cost the player the others. Left out here are rows with missing fields, a
// fee that is not a number, a value that is no object, and a null title; the status still holds.
TEST_F(RoomTableTest, RowsThatCannotBeReadAreLeftOutAndABadReplyIsNotValid) {
    const auto reply = Read(Reply({Row("ok", "10", 2), R"({"roomId":"short"})", Row("bad", "\"ten\"", 2), "7",
                                   R"({"roomId":"nulls","roomTitle":null})"}));
    ASSERT_TRUE(reply.StatusTrue());
    ASSERT_EQ(reply.Rows().size(), 1u);
    EXPECT_EQ(reply.Rows()[0].room.roomId, "ok");
    EXPECT_EQ(reply.Rows()[0].room.roomName, "T ok");
    EXPECT_EQ(reply.Rows()[0].players, 2);

    // The status must be the boolean true; the text "true" and a missing status both fail.
    for (const char* text : {"", "not json", R"({"status":"true","result":[]})", R"({"result":[]})"})
        EXPECT_FALSE(Read(text).StatusTrue()) << text;
    // A missing result is a valid reply with no tables, not an error.
    EXPECT_TRUE(Read(R"({"status":true})").Rows().empty());
}

// Minutes appear even when zero and nothing is padded: 330 is 5m 30s, 300 is 5m 0s. Text that is
// no number gives an empty string.
TEST_F(RoomTableTest, RowTexts) {
    const struct {
        const char* seconds;
        const char* shown;
    } times[] = {{"90", "1m 30s"}, {"45", "0m 45s"}, {"330", "5m 30s"}, {"300", "5m 0s"}, {"soon", ""}};
    for (const auto& t : times) EXPECT_EQ(RoomTable::TimeText(t.seconds), t.shown) << t.seconds;
}

// The result holds one list per table size: index 0 for two players, 1 for three, 2 for four. Left
// out are the five-player table, the private one and the one whose isPrivate is neither Yes nor
// No.
TEST_F(RoomTableTest, CarouselsKeepPublicTablesOfTheVariantBySizeAndEntry) {
    const auto reply =
        Read(Reply({Row("c2-20", "20", 2), Row("c2-10b", "10", 2), Row("c2-10a", "\"10.00\"", 2),
                    Row("p2-5", "5", 2, "Yes"), Row("c3-10", "10", 3), Row("c4-10", "10", 4),
                    Row("c5-1", "1", 5), Row("q2-30", "30", 2, "No", "10", "Quick"),
                    Row("x2-1", "1", 2, "maybe"), Row("q3-30", "30", 3, "No", "10", "Quick Ludo")}));
    auto ids = [](const std::vector<CarouselTable>& tables) {
        std::vector<std::string> out;
        for (const auto& t : tables) out.push_back(t.room.roomId);
        return out;
    };
    const auto classic = RoomTable::CarouselTables(reply.Rows(), false, 2);
    EXPECT_EQ(ids(classic[0]), (std::vector<std::string>{"c2-10b", "c2-10a", "c2-20"}));
    EXPECT_EQ(ids(classic[1]), std::vector<std::string>{"c3-10"});
    EXPECT_EQ(ids(classic[2]), std::vector<std::string>{"c4-10"});
    EXPECT_FLOAT_EQ(classic[2][0].room.winningAmount, 16);  // worked out for the two players asked for
    // Fees are also kept in whole paise, so the text "10.00" becomes 1000.
    EXPECT_EQ(classic[0][1].entryPaise, 1000);
    EXPECT_EQ(classic[0][0].RoomType, "normal");

    // The 3 does not filter by size, as the two-player table is still listed. Both "Quick" and
    // "Quick Ludo" count as the quick variant.
    const auto quick = RoomTable::CarouselTables(reply.Rows(), true, 3);
    EXPECT_EQ(ids(quick[0]), std::vector<std::string>{"q2-30"});
    EXPECT_EQ(ids(quick[1]), std::vector<std::string>{"q3-30"});
    EXPECT_TRUE(quick[2].empty());
}

// A float cannot hold 17.6 exactly, and printing it with too many digits would show something like
// 17.6000004.
TEST_F(RoomTableTest, FloatPrizesPrintAsAPlayerReadsThem) {
    const float won = RoomTable::WinningAmount(11.0f, 2, 20.0f);
    EXPECT_EQ(DecimalText::GeneralNumber(won), "17.6");
    EXPECT_EQ(DecimalText::TwoDecimals(won), "17.60");
    EXPECT_EQ(DecimalText::TwoDecimals(RoomTable::WinningAmount(10.0f, 4, 10.0f)), "36.00");
}

}  // namespace
