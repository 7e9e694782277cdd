/*
 * Checks the rules for bank details: the order in which a whole submission is refused, and the
 * separate check behind each edit pop-up. Submission tests start from details that pass and spoil
 * them; pop-up tests look a field up by its event name and write through the member pointer it
 * carries. A last test covers the colours shown for a status.
 */
#include <gtest/gtest.h>

#include <string>

#include "wallet/kyc/KycBankField.h"
#include "wallet/kyc/KycPages.h"

namespace {

// Passes the submission check as it stands, so a refusal in a test comes from what that test
// changed.
KycDetails Submittable() {
    KycDetails d;
    d.isMobileVerified = true;
    d.accountHolderName = "Ravi Kumar";
    d.accountNo = "123456";
    d.ifscCode = "SBIN0001";
    d.bankName = "SBI";
    return d;
}

TEST(KycBankField, SubmissionChecksGoInOrderAndTheFirstFailureIsTold) {
    struct Case {
        void (*spoil)(KycDetails&);
        const char* refusal;
    };
    // Most rows break two fields, the expected one and one checked later. In the third, account
    // number "12345" and an empty IFSC are both wrong, and the account number must be the one
    // told.
    const Case cases[] = {
        // An unverified number is told before every field, however many are wrong.
        {[](KycDetails& d) { d = KycDetails{}; }, "Please verify your mobile number."},
        {[](KycDetails& d) { d.accountHolderName = "Ravi"; d.accountNo = ""; }, "Please enter valid account holder name."},
        {[](KycDetails& d) { d.accountNo = "12345"; d.ifscCode = ""; }, "Please enter valid account no."},
        {[](KycDetails& d) { d.accountNo = "12345a"; }, "Please enter valid account no."},
        {[](KycDetails& d) { d.ifscCode = "SBIN0001234X"; d.bankName = ""; }, "Please enter valid IFSC code."},
        {[](KycDetails& d) { d.bankName = ""; }, "Please enter valid bank name."},
    };
    for (const Case& c : cases) {
        KycDetails d = Submittable();
        c.spoil(d);
        // A missing refusal becomes "accepted", which matches no row, so a wrongly accepted case
        // fails with a readable message.
        EXPECT_EQ(KycBankField::SubmissionRefusal(d).value_or("accepted"), c.refusal);
    }
    // Names on the documents are not compared here.
    KycDetails d = Submittable();
    d.aadharUserName = "Someone Else";
    d.panUserName = "Another One";
    EXPECT_FALSE(KycBankField::SubmissionRefusal(d).has_value());
}

TEST(KycBankField, EachPopUpKeepsItsOwnFieldWithItsOwnCheck) {
    struct Case {
        const char* event;
        const char* refused;
        const char* kept;
    };
    // Each pair sits on either side of a length limit: five characters are refused and six kept
    // for the name, number and IFSC, none and one for the bank name, four and five for the
    // address.
    const Case cases[] = {{"edit_account_holder_name", "RaviK", "Ravi K"},
                          {"edit_account_no", "12345", "123456"},
                          {"edit_ifsc", "SBIN0", "SBIN01"},
                          {"edit_bank_name", "", "S"},
                          {"edit_bank_address", "Pune", "Pune1"}};
    // A field added to All() fails here until it gets a row above.
    ASSERT_EQ(KycBankField::All().size(), std::size(cases));
    for (const Case& c : cases) {
        const KycBankField* field = KycBankField::ForEvent(c.event);
        ASSERT_NE(field, nullptr) << c.event;
        EXPECT_FALSE(field->isValid(c.refused)) << c.event;
        EXPECT_TRUE(field->isValid(c.kept)) << c.event;
        KycDetails d;
        // Writes through the member pointer on empty details; the loop below then proves that no
        // other entry points at the same member.
        d.*field->field = c.kept;
        for (const KycBankField& other : KycBankField::All())
            if (&other != field) EXPECT_EQ(d.*other.field, "") << c.event << " wrote " << other.eventName;
    }
    // An unknown event gives null, so callers have to check before using the result.
    EXPECT_EQ(KycBankField::ForEvent("edit_pan_no"), nullptr);
}

// The flag alone is enough for green here. Without it the text decides, and a rejection is
// recognised even with its reason attached.
TEST(KycPages, StatusColours) {
    EXPECT_EQ(KycPages::StatusColor(true, "Verified"), KycPages::kGreen);
    EXPECT_EQ(KycPages::StatusColor(false, "Rejected: blurred"), KycPages::kRed);
    EXPECT_EQ(KycPages::StatusColor(false, "Pending"), KycPages::kYellow);
    // The outer parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(KycPages::kYellow, (engine::Color{1, 235.0f / 255, 4.0f / 255, 1}));
}

}  // namespace
