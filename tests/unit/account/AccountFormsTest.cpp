/*
 * Checks the texts with which the sign-up, login, mobile number and OTP forms refuse bad input.
 * Each function returns an optional: a value names the first rule broken, and an empty one means
 * the input is accepted. The cases are plain values, with no game or server behind them.
 */
#include <gtest/gtest.h>

#include "account/AccountForms.h"

namespace {

// Each row fixes the previous row's fault, so the next check in the order speaks.
TEST(AccountFormsTest, SignUpChecksRunInOrder) {
    // The two mobile rows stand on either side of the ten-digit rule: "98765 4321" has ten
    // characters but nine digits, and "98765432101" has eleven digits.
    const struct {
        AccountForms::SignUp form;
        bool terms;
        const char* refusal;  // nullptr: accepted
    } rows[] = {
        {{"", "", "", ""}, false, "Please accept Terms and Conditions"},
        {{"", "", "", ""}, true, "Please enter user name"},
        {{"Asha", "", "ab", "ab"}, true, "Password length should be atleast of 3 characters"},
        {{"Asha", "", "abc", "abd"}, true, "Password dose not match"},
        {{"Asha", "98765 4321", "abc", "abc"}, true, "Mobile no should be atleast of 10 numbers"},
        {{"Asha", "98765432101", "abc", "abc"}, true, "Mobile no should be atleast of 10 numbers"},
        {{"Asha", "9876543210", "abc", "abc"}, true, nullptr},
    };
    for (const auto& row : rows) {
        const auto refusal = AccountForms::SignUpRefusal(row.form, row.terms);
        SCOPED_TRACE(row.refusal ? row.refusal : "accepted");
        // Stops the test on a mismatch, because the dereference below needs a value.
        ASSERT_EQ(refusal.has_value(), row.refusal != nullptr);
        if (row.refusal) {
            EXPECT_EQ(*refusal, row.refusal);
        }
    }
}

TEST(AccountFormsTest, LoginAndNumberPagesRefuseInOrder) {
    EXPECT_EQ(AccountForms::LoginRefusal("", "", false), "Please accept Terms and Conditions");
    // The password is empty too, yet the nine-digit number is what gets reported.
    EXPECT_EQ(AccountForms::LoginRefusal("987654321", "", true), "Please enter correct mobile no");
    EXPECT_EQ(AccountForms::LoginRefusal("9876543210", "ab", true),
              "Password length should be atleast of 3 characters");
    EXPECT_FALSE(AccountForms::LoginRefusal("9876543210", "abc", true));
    EXPECT_EQ(AccountForms::MobileRefusal("98765abcde"), "Please enter correct mobile number.");
    EXPECT_FALSE(AccountForms::MobileRefusal("9876543210"));
    EXPECT_EQ(AccountForms::OtpRefusal(""), "Please enter valid OTP");
    EXPECT_FALSE(AccountForms::OtpRefusal("1234"));
}

}  // namespace
