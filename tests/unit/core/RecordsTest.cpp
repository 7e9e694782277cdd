/*
 * Checks how the stored records turn into text and back: personal details, progress counters,
 * settings and match details, then the two number parsers behind amounts and counts and the chat
 * event of the settings. Most tests follow the same path: build a record or a JSON text, pass it
 * through a writer or the record's static Read, and compare. Read returns a result whose record
 * may be used once Ok() is true, so the tests assert Ok() before they dereference it. Reading is
 * lenient about some odd values and strict about others, and the case tables pin down which is
 * which.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/records/MatchDetails.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/records/PlayerProgressData.h"
#include "core/records/SettingsData.h"
#include "core/util/DecimalText.h"
#include "engine/json/AsciiJsonWriter.h"
#include "unit/core/DefaultRecordTexts.h"

namespace {

using engine::AsciiJsonWriter;

using namespace coretest;

TEST(StoredRecords, DefaultTextsMatchByteForByte) {
    EXPECT_EQ(AsciiJsonWriter::Write(PlayerPersonalDetails::Defaults(kAvatar).ToStoredJson()),
              kDefaultPersonal);
    EXPECT_EQ(PlayerProgressData{}.ToText(), kDefaultProgress);
    EXPECT_EQ(AsciiJsonWriter::Write(SettingsData{}.ToJson()), kDefaultSettings);
    // A default match has to come out the same from both writers. They differ once a value is not
    // ASCII: ToTypedText keeps such letters as they are, as the restart test below expects, while
    // AsciiJsonWriter escapes them.
    EXPECT_EQ(MatchDetails{}.ToTypedText(), kDefaultMatch);
    EXPECT_EQ(AsciiJsonWriter::Write(MatchDetails{}.ToJson()), kDefaultMatch);
}

// Empty text counts as a first start and not as an error, so each Read must succeed on it. For
// personal details the result is the fallback record passed as second argument, which is why it
// writes back to the default text.
TEST(StoredRecords, EmptyTextReadsAsDefaults) {
    auto personal = PlayerPersonalDetails::Read("", PlayerPersonalDetails::Defaults(kAvatar));
    ASSERT_TRUE(personal.Ok());
    EXPECT_EQ(AsciiJsonWriter::Write(personal.record->ToStoredJson()), kDefaultPersonal);
    EXPECT_TRUE(PlayerProgressData::Read("").Ok());
    EXPECT_TRUE(SettingsData::Read("").Ok());
    EXPECT_TRUE(MatchDetails::Read("").Ok());
}

TEST(StoredRecords, StoredTextNeverCarriesThePassword) {
    auto details = PlayerPersonalDetails::Defaults(kAvatar);
    details.password = "s3cret!";
    EXPECT_EQ(AsciiJsonWriter::Write(details.ToStoredJson()).find("s3cret"), std::string::npos);
}

// Takes the default personal text and changes one key, so a failing case points at that key alone.
// The json argument is itself JSON text, so a string value needs its own quotes: R"("2")" stores a
// string and "9" stores a number. A key that the default text lacks is added.
std::string PersonalWith(const std::string& key, const std::string& json) {
    auto j = nlohmann::ordered_json::parse(kDefaultPersonal);
    if (json.empty()) j.erase(key);
    else j[key] = nlohmann::ordered_json::parse(json);
    return j.dump();
}

TEST(StoredRecords, PersonalReadingRules) {
    struct Case {
        std::string key, json;  // json empty: the key is removed
        bool ok;
        // Left null for the cases where Read must fail, as there is no record to look at then.
        std::function<void(const PlayerPersonalDetails&)> check;
    };
    // A missing userId or loginType makes the whole read fail, while a null userName falls back to
    // "Guest". Flags accept the JSON literal true alone, so "true" in quotes and 1 both read as
    // false. loginType may arrive as text: "2" is google and "" is phone, but "x" and the number 9
    // fail. Numbers for coins and mobileNo are kept as text. Stored values of totalWin and
    // imageUrl are ignored: 7 reads back as 0, and the picture stays the one from the fallback
    // record.
    const Case cases[] = {
        {"loginType", "", false, nullptr},
        {"userId", "", false, nullptr},
        {"userName", "null", true, [](auto& d) { EXPECT_EQ(d.userName, "Guest"); }},
        {"isKycApproved", R"("true")", true, [](auto& d) { EXPECT_FALSE(d.isKycApproved); }},
        {"isKycApproved", "true", true, [](auto& d) { EXPECT_TRUE(d.isKycApproved); }},
        {"isMobileVerified", "1", true, [](auto& d) { EXPECT_FALSE(d.isMobileVerified); }},
        {"loginType", R"("2")", true, [](auto& d) { EXPECT_EQ(d.loginType, LoginType::google); }},
        {"loginType", R"("")", true, [](auto& d) { EXPECT_EQ(d.loginType, LoginType::phone); }},
        {"loginType", R"("x")", false, nullptr},
        {"loginType", "9", false, nullptr},
        {"coins", "12.5", true, [](auto& d) { EXPECT_EQ(d.coins, "12.5"); }},
        {"mobileNo", "9876543210", true, [](auto& d) { EXPECT_EQ(d.mobileNo, "9876543210"); }},
        {"password", R"("old-pass")", true, [](auto& d) { EXPECT_EQ(d.password, "old-pass"); }},
        {"totalWin", "7", true, [](auto& d) { EXPECT_EQ(d.totalWin, 0); }},
        {"imageUrl", R"("http://x")", true, [](auto& d) { EXPECT_EQ(d.imageUrl, kAvatar); }},
    };
    for (const auto& c : cases) {
        auto read = PlayerPersonalDetails::Read(PersonalWith(c.key, c.json),
                                                PlayerPersonalDetails::Defaults(kAvatar));
        EXPECT_EQ(read.Ok(), c.ok) << c.key << " = " << c.json << ": " << read.error;
        if (read.Ok() && c.check) c.check(*read.record);
    }
    // Covers text that is not JSON as well as valid JSON whose top level is an array or a string;
    // a record must be an object.
    for (const char* text : {"not json", "[1,2]", "\"text\"", "{"})
        EXPECT_FALSE(PlayerPersonalDetails::Read(text, PlayerPersonalDetails::Defaults(kAvatar)).Ok())
            << text;
}

TEST(StoredRecords, NonAsciiNameIsEscapedAndReadsBackUnchanged) {
    auto details = PlayerPersonalDetails::Defaults(kAvatar);
    details.userName = "राहुल Ñ";
    const std::string text = AsciiJsonWriter::Write(details.ToStoredJson());
    EXPECT_NE(text.find(R"("userName":"\u0930\u093E\u0939\u0941\u0932 \u00D1")"), std::string::npos) << text;
    // The loop variable is unsigned because plain char may be signed; a byte above 0x7F would then
    // be negative and pass the comparison.
    for (unsigned char c : text) EXPECT_LT(c, 0x80);
    auto read = PlayerPersonalDetails::Read(text, PlayerPersonalDetails::Defaults(kAvatar));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record->userName, "राहुल Ñ");
}

TEST(StoredRecords, ProgressWinMatches) {
    PlayerProgressData progress;
    // Counters are written as one flat list, mode by mode, with four entries to a mode. ONLINE is
    // row 1 and QuickLose column 3, so the 3 lands at index 1 * 4 + 3 = 7. TOURNAMENT is row 4 and
    // ClassicWin column 0, so the 9 lands at index 16. Reordering either enum would shift counts
    // that are already stored.
    progress.Count(GameMode::ONLINE, MatchCounters::QuickLose) = 3;
    progress.Count(GameMode::TOURNAMENT, MatchCounters::ClassicWin) = 9;
    const std::string text = progress.ToText();
    EXPECT_NE(text.find("[0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,9,0,0,0]"), std::string::npos) << text;
    auto back = PlayerProgressData::Read(text);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.record->winMatches, progress.winMatches);

    auto withMatches = [](const std::string& matches) {
        return R"({"profilePicture":null,"socialId":"s1","winMatches":)" + matches + "}";
    };
    // A null list reads as all zeros and a null picture as "user", whereas leaving winMatches out
    // altogether fails, as the last check of this test shows.
    auto nullMatches = PlayerProgressData::Read(withMatches("null"));
    ASSERT_TRUE(nullMatches.Ok());
    EXPECT_EQ(nullMatches.record->profilePicture, "user");
    EXPECT_EQ(nullMatches.record->socialId, "s1");
    EXPECT_EQ(nullMatches.record->winMatches, PlayerProgressData::Counters{});

    // Builds 19 entries and leaves the bracket open, so that each use below can add its own
    // ending.
    std::string nineteen = "[1";
    for (int i = 1; i < 19; ++i) nineteen += ",1";
    EXPECT_FALSE(PlayerProgressData::Read(withMatches(nineteen + "]")).Ok());
    // Entry 20 is the text "4" and must be read as the number. Its flat index is 19, which is row
    // 4, column 3. The 21st entry is surplus and does not make the read fail; one entry too few
    // does.
    auto twentyOne = PlayerProgressData::Read(withMatches(nineteen + R"(,"4",5])"));
    ASSERT_TRUE(twentyOne.Ok());
    EXPECT_EQ(twentyOne.record->winMatches[4][3], 4);
    EXPECT_FALSE(PlayerProgressData::Read(withMatches(nineteen + R"(,"x"])")).Ok());
    EXPECT_FALSE(PlayerProgressData::Read(R"({"profilePicture":"a","socialId":""})").Ok());
}

// A null isSfxOn reads as true, but the text "true" and the number 1 both read as false. Every key
// in the long text is present; the short text at the end has isMusicOn alone and must fail.
TEST(StoredRecords, SettingsReadOnlyLiteralTrue) {
    auto read = SettingsData::Read(
        R"({"isMusicOn":false,"isSfxOn":null,"notification":"true","vibration":true,"gameChat":1,)"
        R"("FriendsNotification":false,"BuddyRequest":false,"OnlineStatus":false})");
    ASSERT_TRUE(read.Ok());
    EXPECT_FALSE(read.record->isMusicOn);
    EXPECT_TRUE(read.record->isSfxOn);
    EXPECT_FALSE(read.record->notification);
    EXPECT_TRUE(read.record->vibration);
    EXPECT_FALSE(read.record->gameChat);
    EXPECT_FALSE(SettingsData::Read(R"({"isMusicOn":true})").Ok());
}

// Sets more fields than Read brings back. Table, room, player count, mode, colour and quick mode
// return, while the entry amount goes back to "0" and the room type, players and winners come back
// unset. Code that runs after a restart can't rely on those last four.
TEST(StoredRecords, MatchReadsBackOnlyWhatSurvivesARestart) {
    MatchDetails match;
    match.tableId = "T-77";
    match.roomId = "R1";
    match.entryAmount = "10.00";
    match.numberOfPlayers = 4;
    match.gameMode = GameMode::TOURNAMENT;
    match.userChoosenColor = BoardColors::RED;
    match.isQuickMode = true;
    match.RoomType = "timer";
    match.winnersList = std::vector<std::string>{"u1"};
    PlayerDetails player;
    player.userId = "u1";
    player.userName = "Zoë";
    match.playerDetails = std::vector<PlayerDetails>{player};
    const std::string text = match.ToTypedText();
    // The player list is present in the written text, so its absence after reading is the doing of
    // Read and not of the writer. An unset image is written as null.
    EXPECT_NE(text.find("\"userName\":\"Zoë\",\"profileImage\":null"), std::string::npos) << text;
    auto back = MatchDetails::Read(text);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.record->tableId, "T-77");
    EXPECT_EQ(back.record->roomId, "R1");
    EXPECT_EQ(back.record->entryAmount, "0");
    EXPECT_EQ(back.record->numberOfPlayers, 4);
    EXPECT_EQ(back.record->gameMode, GameMode::TOURNAMENT);
    EXPECT_EQ(back.record->userChoosenColor, BoardColors::RED);
    EXPECT_TRUE(back.record->isQuickMode);
    EXPECT_FALSE(back.record->RoomType);
    EXPECT_FALSE(back.record->playerDetails);
    EXPECT_FALSE(back.record->winnersList);

    // The player count may come as text, and an empty gameMode reads as OFFLINE. A count that is
    // no number, such as "four" below, fails the whole read.
    auto stringCount =
        MatchDetails::Read(R"({"roomId":"","tableId":"","numberOfPlayers":"4","isQuickMode":false,)"
                           R"("isRoomCreator":false,"gameMode":"","userChoosenColor":null})");
    ASSERT_TRUE(stringCount.Ok()) << stringCount.error;
    EXPECT_EQ(stringCount.record->numberOfPlayers, 4);
    EXPECT_EQ(stringCount.record->gameMode, GameMode::OFFLINE);
    EXPECT_FALSE(
        MatchDetails::Read(R"({"roomId":"","tableId":"","numberOfPlayers":"four","isQuickMode":false,)"
                           R"("isRoomCreator":false,"gameMode":0,"userChoosenColor":0})")
            .Ok());
}

// Without a player list the lookup returns null. With one it compares whole ids and their case:
// "ab" is passed over for "a", and "A" finds nobody.
TEST(StoredRecords, GetPlayerDetailsMatchesExactly) {
    MatchDetails match;
    EXPECT_EQ(match.GetPlayerDetails("a"), nullptr);
    match.playerDetails.emplace(3);
    (*match.playerDetails)[0].userId = "ab";
    (*match.playerDetails)[1].userId = "a";
    (*match.playerDetails)[2].userId = "a";
    // Of two players with the same id the first is returned, as a pointer into the list itself. It
    // dangles once the list is replaced or reallocated.
    EXPECT_EQ(match.GetPlayerDetails("a"), &(*match.playerDetails)[1]);
    EXPECT_EQ(match.GetPlayerDetails("A"), nullptr);
}

TEST(StoredRecords, WholeNumberTextForms) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Spaces around the number and a single sign are fine; a decimal point, an exponent or a
    // second sign is not. 2147483648 is one more than an int32_t can hold and must fail instead of
    // wrapping round.
    const Case cases[] = {{"4", true, 4},           {" -12 ", true, -12}, {"+3", true, 3},
                          {"", false, 0},           {"4.0", false, 0},    {"1e3", false, 0},
                          {"2147483648", false, 0}, {"+-1", false, 0}};
    for (const auto& c : cases) {
        int32_t out = 0;
        EXPECT_EQ(DecimalText::ParseWhole(c.text, out), c.ok) << c.text;
        // The output is checked after a success alone; this test promises nothing about it when
        // parsing fails.
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
        }
    }
}

TEST(StoredRecords, AmountTextForms) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Unlike whole numbers, amounts may have an exponent: "1e3" is 1000. A thousands comma,
    // trailing letters, nan and both infinities give no value. Size is limited too: 90071992547409
    // passes and 90071992547410 does not, so "3.4E+38" is refused although a double could hold it.
    // "1e999" is beyond a double altogether.
    const Case cases[] = {{" 100.50 ", 100.5},
                          {"+20", 20},
                          {"-5", -5},
                          {"1e3", 1000},
                          {"90071992547409", 90071992547409.0},
                          {"1,000", std::nullopt},
                          {"", std::nullopt},
                          {"12.5x", std::nullopt},
                          {"+-1", std::nullopt},
                          {"nan", std::nullopt},
                          {"INF", std::nullopt},
                          {"-inf", std::nullopt},
                          {"1e999", std::nullopt},
                          {"3.4E+38", std::nullopt},
                          {"90071992547410", std::nullopt},
                          {"-1e15", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(DecimalText::ParseAmount(c.text), c.value) << c.text;
}

TEST(StoredRecords, ChatEventRaisesOnlyWhileSomeoneListens) {
    SettingsData settings;
    settings.gameChat = true;
    settings.CallChatEVent();  // nobody listens: nothing happens
    std::vector<bool> seen;
    {
        // The connection object keeps the listener attached, so it needs a name; it ends with the
        // block, and the call after that must reach nobody. The list is captured by reference and
        // therefore has to outlive the connection.
        auto connection = SettingsData::OnChatOnEvent.Add([&](bool on) { seen.push_back(on); });
        settings.CallChatEVent();
    }
    settings.CallChatEVent();
    // A single entry shows that neither the call before the block nor the one after it was
    // delivered late.
    EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
