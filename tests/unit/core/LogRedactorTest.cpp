#include <gtest/gtest.h>

#include "core/util/LogRedactor.h"

namespace {

TEST(LogRedactor, MasksSensitiveValuesAndKeepsTheRest) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {R"({"email":"9876543210","password":"hunter2","LoginType":"0"})",
         R"({"email":"9876543210","password":"***","LoginType":"0"})"},
        {R"({"mobile":"98","otp":"1234"})", R"({"mobile":"98","otp":"***"})"},
        {R"({"userId":"1","oldPassword":"a","newPassword":"b","confirmPassword":"b"})",
         R"({"userId":"1","oldPassword":"***","newPassword":"***","confirmPassword":"***"})"},
        {R"({"data":[{"aadharNo":"123412341234","accno":99,"ifsc":"SBIN0","name":"x"}]})",
         R"({"data":[{"aadharNo":"***","accno":"***","ifsc":"***","name":"x"}]})"},
        {R"({"password":null})", R"({"password":null})"},
        {"{}", "{}"},
        // Not JSON: pairs are still masked.
        {R"({"password":"hun"ter", "userName":"a")", R"({"password":"***"ter", "userName":"a")"},
        {"userId=5&password=abc&otp=77", "userId=5&password=***&otp=***"},
        {"plain words", "plain words"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogRedactor::Redact(c.in), c.out) << c.in;
    EXPECT_EQ(LogRedactor::Redact({{"userId", "5"}, {"x-access-token", "t"}, {"panNo", "ABCDE1234F"}}),
              "userId=5&x-access-token=***&panNo=***");
}

}  // namespace
