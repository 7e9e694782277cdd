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
        // A lone backslash ends a quoted value; a form value runs to "&" or a space.
        {R"(x "otp" : 12, "name": "a\"b", "token":"c\)", R"(x "otp":"***", "name": "a\"b", "token":"***"\)"},
        {"?password=1;pin=2 otp=3&token", "?password=*** otp=***&token"},
        {R"({"name":"password=1", panNo=AB "password")", R"({"name":"password=1", panNo=*** "password")"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogRedactor::Redact(c.in), c.out) << c.in;
    EXPECT_EQ(LogRedactor::Redact({{"userId", "5"}, {"x-access-token", "t"}, {"panNo", "ABCDE1234F"}}),
              "userId=5&x-access-token=***&panNo=***");
}

TEST(LogRedactor, TextTooDeepOrLongForJsonIsStillMaskedWithoutRecursion) {
    const std::string deep = std::string(100'000, '[');
    const std::string stored =
        R"({"userId":)" + deep + R"(,"password":"s3cret","otp":)" + std::string(100'000, '7');
    const std::string masked = LogRedactor::Redact(stored);
    EXPECT_EQ(masked.find("s3cret"), std::string::npos);
    EXPECT_NE(masked.find(R"("password":"***","otp":"***")"), std::string::npos);
    EXPECT_EQ(masked.size(), stored.size() - 100'000 - 6 + 3 + 3 + 2);
}

}  // namespace
