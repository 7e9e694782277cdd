/*
 * Compares request bodies with their exact expected text, so a renamed key, a changed order or a
 * number turned into text fails. The match builders share one filled match record, which the
 * private-room test alters on its own copy, while the table records are filled by position. The
 * last tests follow a record into a SocketRequest and on to the wire text, where the key order
 * must survive.
 */
#include <gtest/gtest.h>

#include "engine/net/SocketIoPacket.h"
#include "match/net/DiceRequest.h"
#include "match/net/MatchPayloads.h"
#include "match/net/ReconnectData.h"
#include "match/net/SendMessageData.h"
#include "match/net/SocketRequest.h"
#include "match/net/TokenMoveRequest.h"
#include "match/net/connect_userdata.h"

namespace {

MatchDetails TimedQuickMatch() {
    MatchDetails match;
    match.roomId = "r7";
    match.numberOfPlayers = 4;
    match.userChoosenColor = BoardColors::YELLOW;
    match.isQuickMode = true;
    match.entryAmount = "10.00";
    match.currentTournamentRound = 2;
    match.RoomType = "timer";
    match.RoomTime = "10";
    return match;
}

// Counts go out as quoted texts in this body, 4 players as "4", and the room id r7 fills both
// roomId and tournamentId.
TEST(MatchPayloads, JoiningRequestKeepsKeyOrderAndWritesUnsetTextsAsNull) {
    const auto text = RequestBody(MatchPayloads::Joining(TimedQuickMatch(), "u1"));
    EXPECT_EQ(
        text,
        R"({"userId":"u1","roomId":"r7","players":"4","color":"Yellow","type":"Real","gameMode":"Quick",)"
        R"("value":"10.00","isFree":"No","playerType":"Real","tournamentId":"r7","currentRound":"2",)"
        R"("remainingTable":null,"RoomType":"timer","RoomTime":"10"})");
}

TEST(MatchPayloads, ColourNames) {
    struct Case {
        int value;
        const char* name;
    };
    // The value 7 gets the same name as 3, so a number above the four named colours still yields a
    // usable text.
    for (const Case c :
         {Case{0, "Blue"}, Case{1, "Yellow"}, Case{2, "Green"}, Case{3, "Red"}, Case{7, "Red"}})
        EXPECT_EQ(MatchPayloads::ColorName(static_cast<BoardColors>(c.value)), c.name) << c.value;
}

TEST(MatchPayloads, PrivateRoomRecordsFollowTheJoinRequest) {
    MatchDetails match = TimedQuickMatch();
    match.isQuickMode = false;
    // The timer and round fields are still set in the match, yet this body leaves them out;
    // tableId is the code passed as the last argument.
    EXPECT_EQ(
        RequestBody(MatchPayloads::PrivateJoin(match, "u1", "ABC123")),
        R"({"userId":"u1","roomId":"r7","players":"4","color":"Yellow","type":"Real","gameMode":"Classic",)"
        R"("value":"10.00","tableId":"ABC123","isFree":"No","playerType":"Real"})");
    match.entryAmount.clear();
    EXPECT_EQ(
        RequestBody(MatchPayloads::RoomCreate(match)),
        R"({"players":"4","gameMode":"Classic","betValue":"","roomId":"r7","isFree":"No","playerType":"Real"})");
}

TEST(MatchPayloads, TableRecordsWriteNumbersAsNumbers) {
    EXPECT_EQ(RequestBody(DiceRequest{"Yes", 6, "t1", "u1", "Real"}),
              R"({"isTest":"Yes","diceNumber":6,"tableId":"t1","userId":"u1","playerType":"Real"})");
    EXPECT_EQ(RequestBody(TokenMoveRequest{"active", 3, "t1", "u1", "Real"}),
              R"({"status":"active","tokenIndex":3,"tableId":"t1","userId":"u1","playerType":"Real"})");
    EXPECT_EQ(RequestBody(ReconnectData{"u1", "", "Real"}),
              R"({"userId":"u1","tableId":"","playerType":"Real"})");
    EXPECT_EQ(RequestBody(connect_userdata{"u1", std::nullopt}), R"({"userId":"u1","socketId":null})");
    EXPECT_EQ(
        RequestBody(SendMessageData{"u1", "u2", "m", "Hi ₹", "t1", "u1", "Real"}),
        R"({"from":"u1","to":"u2","title":"m","desc":"Hi \u20B9","tableId":"t1","userId":"u1","playerType":"Real"})");
}

TEST(SocketRequest, JsonMessageKeepsTheOrderOfItsText) {
    const SocketRequest request = SocketRequest::Json("diceRoll", DiceRequest{"Yes", 2, "t", "u", "Real"});
    // Sorted keys would put diceNumber before isTest and break this equality.
    EXPECT_EQ(request.jsonDataToBeSend->dump(), request.requestDataStructure);
    EXPECT_FALSE(request.plainDataToBeSend);
    const SocketRequest plain = SocketRequest::Plain("leftFromTable", "");
    EXPECT_EQ(plain.plainDataToBeSend, "");
    EXPECT_FALSE(plain.jsonDataToBeSend);
}

}  // namespace

namespace {

// On the wire the record keeps its declaration order, where the engine's plain JSON would sort it.
TEST(SocketRequest, WireTextKeepsTheDeclarationOrder) {
    const SocketRequest request =
        SocketRequest::Json("moveToken", TokenMoveRequest{"active", 1, "t", "u", "Real"});
    // The leading 2 is the Socket.IO packet type for an event, and the default namespace "/" adds
    // nothing to the text. Sorted keys would begin with playerType instead of status.
    EXPECT_EQ(
        engine::SocketIoPacket::EncodeOrderedEvent("/", request.emitEvent, *request.jsonDataToBeSend),
        R"(2["moveToken",{"status":"active","tokenIndex":1,"tableId":"t","userId":"u","playerType":"Real"}])");
}

}  // namespace
