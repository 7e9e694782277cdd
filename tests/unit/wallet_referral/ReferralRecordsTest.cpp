// The referral record's rows as the server's reply gives them, the referred-users list, and the transfer
// panel's amount check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wallet/referral/ReferRecordReply.h"
#include "wallet/referral/TransferAmount.h"
#include "wallet/referral/user_details_refered.h"

namespace {

using Row = ReferRecordReply::Row;

// Reads a reply and builds its rows, passing "Me" as the name for the sign-up row. A failed read
// is a non-fatal failure that returns an empty list, so the missing record is not dereferenced.
// The EXPECT_TRUE is what tells a failed read from a valid reply with no rows.
std::vector<Row> RowsOf(const std::string& reply) {
    const auto read = ReferRecordReply::Read(reply);
    EXPECT_TRUE(read.Ok()) << read.error;
    return read.Ok() ? read.record->Rows("Me") : std::vector<Row>{};
}

TEST(ReferRecordReply, SignUpThenEachPlayersRegisterAndPlaygameRowsInOrder) {
    // Amounts come both as numbers and as strings: 25 and "25" each give "+25". Bala's play amount
    // is 0, so only a Register row follows, while Asha's 4 gives a Playgame row, the one kind here
    // that carries the matches count.
    const auto rows = RowsOf(R"({"success":"1","result":[
        {"singupAmt":10,"referralUser":"Asha","referalAmountRegister":25,"referalAmountPlayGame":4,"matches":2},
        {"referralUser":"Bala","referalAmountRegister":"25","referalAmountPlayGame":0,"matches":0}]})");
    EXPECT_EQ(rows, (std::vector<Row>{{"+10", "0", "Me", "My SignUp Bonus"},
                                      {"+25", "0", "Asha", "Register"},
                                      {"+4", "2", "Asha", "Playgame"},
                                      {"+25", "0", "Bala", "Register"}}));
}

TEST(ReferRecordReply, AmountsThatAreNotAboveZeroOrNotWholeGiveNoRow) {
    struct Case {
        const char* entry;
        size_t rows;
    };
    // Each entry is judged amount by amount, so a bad one does not drop the others: in the third
    // case "" and null give nothing, but the play amount 3 still gives one row.
    for (const Case& c : std::initializer_list<Case>{
             {R"({"singupAmt":0,"referralUser":"A","referalAmountRegister":0,"referalAmountPlayGame":0})", 0},
             {R"({"singupAmt":-5,"referralUser":"A","referalAmountRegister":-1})", 0},
             {R"({"singupAmt":"","referralUser":"A","referalAmountRegister":null,"referalAmountPlayGame":3})", 1},
             {R"({"singupAmt":"10.5","referralUser":"A","referalAmountRegister":"abc","referalAmountPlayGame":2.5})", 0},
             {R"({"singupAmt":"10","referralUser":"A"})", 1},
         }) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(RowsOf(std::string(R"({"success":1,"result":[)") + c.entry + "]}").size(), c.rows);
    }
    // An odd amount does not fail the read. Rows is not called here, so the skipped entry comes
    // from Read itself.
    const auto read = ReferRecordReply::Read(R"({"success":"1","result":[{"singupAmt":"10.5"}]})");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record->skipped.size(), 1u) << "the odd amount is named for the log";
}

TEST(ReferRecordReply, OnlyTheFirstEntryCarriesTheSignUpBonus) {
    // The 10 sits on the second entry and no other amount is present, so there are no rows at all.
    const auto rows = RowsOf(R"({"success":"1","result":[{"referralUser":"A"},{"singupAmt":10,"referralUser":"B"}]})");
    EXPECT_TRUE(rows.empty());
}

TEST(ReferRecordReply, RepliesThatAreNotARecord) {
    for (const char* text : {"", "not json", "[1,2]", R"({"success":"1","result":{"a":1}})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReferRecordReply::Read(text).Ok());
    }
    // A reply without a result list still reads as a record with an empty list, whereas a result
    // of the wrong type, as in the loop above, fails.
    const auto noList = ReferRecordReply::Read(R"({"success":"0","message":"Invalid User"})");
    ASSERT_TRUE(noList.Ok());
    EXPECT_EQ(noList.record->success, 0);
    EXPECT_TRUE(noList.record->result.empty());
}

TEST(UserDetailsRefered, ReadsTheListAndLeavesOutWhatIsNotAUser) {
    std::vector<std::string> skipped;
    // Of four elements, the one whose user_id is an object and the null are skipped. The kept ones
    // close up, so Bala is at index 1. Numeric ids become text, and an id need not be numeric.
    const auto read = user_details_refered::ReadList(
        R"([{"user_id":1002,"name":"Asha","signup_date":"2026-12-30T09:07:03"},{"user_id":{"x":1}},
            null,{"user_id":"abc","name":"Bala"}])",
        skipped);
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_EQ(read.record->size(), 2u);
    EXPECT_EQ((*read.record)[0].user_id, "1002");
    EXPECT_EQ((*read.record)[0].signup_date, "2026-12-30T09:07:03");
    EXPECT_EQ((*read.record)[1].user_id, "abc");
    EXPECT_EQ(skipped.size(), 2u);
    // The top level must be the array itself; a list wrapped in an object is refused. These reads
    // share the skipped vector, so its size is checked before them.
    for (const char* text : {"", "{}", R"({"result":[]})"}) EXPECT_FALSE(user_details_refered::ReadList(text, skipped).Ok()) << text;
}

TEST(TransferAmount, OnlyAPositiveWholeAmountBelowTheMainWalletIsSent) {
    using V = TransferAmount::Verdict;
    struct Case {
        const char* typed;
        const char* mainWallet;
        V verdict;
        const char* sent;
    };
    // The amount must be strictly below the wallet, which may have a fraction: 150 is refused
    // against 150.00 but sent against 150.5. Zero counts as empty, and any sign or space makes the
    // text not whole. The 20-digit value exceeds 64 bits and is NotWhole rather than Insufficient.
    // Leading zeros are dropped, so "0020" is sent as "20". An unreadable or negative wallet
    // covers nothing.
    for (const Case& c : std::initializer_list<Case>{
             {"", "150", V::Empty, ""},
             {"0", "150", V::Empty, ""},
             {"00", "150", V::Empty, ""},
             {"-5", "150", V::NotWhole, ""},
             {"+5", "150", V::NotWhole, ""},
             {"1.5", "150", V::NotWhole, ""},
             {" 5", "150", V::NotWhole, ""},
             {"99999999999999999999", "150", V::NotWhole, ""},
             {"150", "150", V::Insufficient, ""},
             {"150", "150.00", V::Insufficient, ""},
             {"151", "150.5", V::Insufficient, ""},
             {"150", "150.5", V::Send, "150"},
             {"0020", "150", V::Send, "20"},
             {"149", "150", V::Send, "149"},
             {"5", "abc", V::Insufficient, ""},
             {"5", "-10", V::Insufficient, ""},
         }) {
        SCOPED_TRACE(std::string(c.typed) + " of " + c.mainWallet);
        const auto check = TransferAmount::Read(c.typed, c.mainWallet);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.amount, c.sent);
    }
    EXPECT_STREQ(TransferAmount::Message(V::Empty), "Please Enter Amount");
    EXPECT_STREQ(TransferAmount::Message(V::Insufficient), "Insufficient Balance");
}

}  // namespace
