// Exact amounts as players type them, and the order id a withdrawal keeps until it is answered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/util/DecimalText.h"
#include "core/util/WithdrawalOrder.h"

namespace {

TEST(MoneyAmounts, PaiseAreReadExactlyAndWrittenInNormalForm) {
    struct Case {
        const char* text;
        bool ok;
        int64_t paise;
        const char* normal;
    };
    const Case cases[] = {
        {"100", true, 10000, "100"},
        {"0100", true, 10000, "100"},
        {"99.9", true, 9990, "99.90"},
        {"100.05", true, 10005, "100.05"},
        {"30.00", true, 3000, "30"},
        {"0", true, 0, "0"},
        {"92233720368547758.07", true, INT64_MAX, "92233720368547758.07"},
        {"92233720368547758.08", false, 0, ""},  // one paisa past int64
        {"99999999999999999999", false, 0, ""},
        {"", false, 0, ""},
        {"100.", false, 0, ""},
        {".5", false, 0, ""},
        {"1.234", false, 0, ""},  // a third decimal is no amount in paise
        {"-100", false, 0, ""},
        {"+100", false, 0, ""},
        {" 100", false, 0, ""},
        {"1e3", false, 0, ""},
        {"1,000", false, 0, ""},
        {"१००", false, 0, ""},  // other scripts' digits
    };
    for (const auto& c : cases) {
        int64_t paise = -1;
        EXPECT_EQ(DecimalText::ParsePaise(c.text, paise), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(paise, c.paise) << c.text;
        EXPECT_EQ(DecimalText::PaiseText(paise), c.normal) << c.text;
    }
    EXPECT_EQ(DecimalText::PaiseText(-5), "-0.05");
    EXPECT_EQ(DecimalText::PaiseText(INT64_MIN), "-92233720368547758.08");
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
