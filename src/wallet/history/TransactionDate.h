#pragma once

#include <optional>
#include <string>
#include <string_view>

// The history's dates: an entry's "created" (a local date-time text, "2024-03-05T10:20:00", seconds and
// a zone suffix optional) shown as "MM/dd/yyyy HH:mm". A missing or unreadable date counts as the
// default date-time, 0001-01-01 00:00, as the reply's typed reader leaves it. Stateless.
class TransactionDate {
public:
    static bool IsDefault(const std::optional<std::string>& created);
    // "03/05/2024 10:20"; the default date-time gives "01/01/0001 00:00".
    static std::string Format(const std::optional<std::string>& created);

private:
    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };
    static std::optional<Fields> Parse(std::string_view text);
};
