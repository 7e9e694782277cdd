#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The "/getRoomDetails" reply as the private-room screen reads it: whether "status" is the JSON literal
// true, and the commission of each private room ("isPrivate" contains "Yes"), so a joiner's prize is
// worked out with its room's own commission. Rows it cannot read are skipped. A plain value.
class PrivateRoomCommissions {
public:
    explicit PrivateRoomCommissions(std::string_view serverResponse);

    bool StatusTrue() const { return statusTrue_; }
    // The commission fraction (percent / 100) of private room `roomId`; else that of the last private
    // row, as the set-up screen takes it; none without private rows.
    std::optional<double> Fraction(const std::string& roomId) const;

private:
    bool statusTrue_ = false;
    std::map<std::string, double> percentByRoom_;
    std::optional<double> lastPercent_;
};
