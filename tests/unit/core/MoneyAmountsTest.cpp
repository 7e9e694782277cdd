// Amounts in their normal form, and the order id a withdrawal keeps until it is answered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/util/DecimalText.h"
#include "core/util/WithdrawalOrder.h"

namespace {

TEST(MoneyAmounts, TypedAmountsGoOnInTheirNormalForm) {
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {{"100", "100"}, {"0100", "100"}, {"99.9", "99.90"}, {"100.05", "100.05"},
                 {"30.00", "30"}, {"0", "0"}, {"999999999999999.99", "999999999999999.99"}};
    for (const auto& c : cases) {
        const auto paise = DecimalText::ParsePaise(c.typed);
        ASSERT_TRUE(paise) << c.typed;
        EXPECT_EQ(DecimalText::PaiseText(*paise), c.sent) << c.typed;
    }
    EXPECT_EQ(DecimalText::PaiseText(-5), "-0.05");
    EXPECT_EQ(DecimalText::PaiseText(INT64_MAX), "92233720368547758.07");
    EXPECT_EQ(DecimalText::PaiseText(INT64_MIN), "-92233720368547758.08");
}

TEST(MoneyAmounts, MessagesShowAmountsInTheirShortestForm) {
    EXPECT_EQ(DecimalText::ShortPaiseText(10000), "100");
    EXPECT_EQ(DecimalText::ShortPaiseText(25050), "250.5");
    EXPECT_EQ(DecimalText::ShortPaiseText(9905), "99.05");
    EXPECT_EQ(DecimalText::ShortPaiseText(10), "0.1");
    EXPECT_EQ(DecimalText::ShortPaiseText(0), "0");
}

TEST(MoneyAmounts, AnUnansweredWithdrawalKeepsItsOrderIdUntilTheServerAnswers) {
    WithdrawalOrder order;
    int made = 0;
    auto newId = [&made] { return "B" + std::to_string(++made); };
    const std::string first = order.IdFor("1001", "100", "bank", newId);
    EXPECT_EQ(order.IdFor("1001", "100", "bank", newId), first) << "retry after a time-out";
    EXPECT_TRUE(order.Pending());
    EXPECT_NE(order.IdFor("1001", "150", "bank", newId), first) << "another amount is another withdrawal";
    EXPECT_NE(order.IdFor("1001", "150", "paytm", newId), "B2") << "another payment type too";
    const std::string answered = order.IdFor("1001", "150", "paytm", newId);
    order.Settle();
    EXPECT_FALSE(order.Pending());
    EXPECT_NE(order.IdFor("1001", "150", "paytm", newId), answered) << "after an answer, a new order";
    EXPECT_NE(order.IdFor("1002", "150", "paytm", newId), "B4") << "another player";
}

}  // namespace
