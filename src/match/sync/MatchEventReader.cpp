#include "match/sync/MatchEventReader.h"

#include "match/sync/ServerValue.h"

namespace {

using Json = ServerValue::Json;

// Element 0 of the argument list, when it is there.
std::optional<Json> First(std::string_view argumentList) {
    const auto arguments = ServerValue::ArgumentList(argumentList);
    if (!arguments) return std::nullopt;
    const Json* first = ServerValue::First(*arguments);
    if (!first) return std::nullopt;
    return *first;
}

std::optional<std::string> TextAt(const Json& object, const char* key) {
    const Json* value = ServerValue::Member(object, key);
    return value ? ServerValue::Text(*value) : std::nullopt;
}

std::optional<int> WholeAt(const Json& object, const char* key) {
    const Json* value = ServerValue::Member(object, key);
    return value ? ServerValue::Whole(*value) : std::nullopt;
}

// A face sent as 1..6.
std::optional<DiceNumber> Face(const Json& object, const char* key) {
    const auto sent = WholeAt(object, key);
    if (!sent || *sent < 1 || *sent > 6) return std::nullopt;
    return static_cast<DiceNumber>(*sent - 1);
}

}  // namespace

std::optional<MatchEventReader::DiceRoll> MatchEventReader::DiceResult(std::string_view argumentList) {
    const auto event = First(argumentList);
    if (!event) return std::nullopt;
    const auto userId = TextAt(*event, "userId");
    const auto face = Face(*event, "diceNumber");
    if (!userId || !face) return std::nullopt;
    return DiceRoll{*userId, *face};
}

std::optional<MatchEventReader::TokenMove> MatchEventReader::TokenMoveResult(std::string_view argumentList) {
    const auto event = First(argumentList);
    if (!event) return std::nullopt;
    const auto userId = TextAt(*event, "userId");
    const auto tokenIndex = WholeAt(*event, "tokenIndex");
    const auto face = Face(*event, "diceNum");
    if (!userId || !tokenIndex || !face) return std::nullopt;
    return TokenMove{*userId, *tokenIndex, *face};
}

std::optional<MatchEventReader::Message> MatchEventReader::ChatMessage(std::string_view argumentList) {
    const auto event = First(argumentList);
    if (!event) return std::nullopt;
    auto from = TextAt(*event, "from"), to = TextAt(*event, "to");
    auto title = TextAt(*event, "title"), desc = TextAt(*event, "desc");
    if (!from || !to || !title || !desc) return std::nullopt;
    return Message{std::move(*from), std::move(*to), std::move(*title), std::move(*desc)};
}

std::optional<MatchEventReader::Seconds> MatchEventReader::Countdown(std::string_view argumentList) {
    const auto event = First(argumentList);
    if (!event) return std::nullopt;
    const auto value = ServerValue::Number(*event);
    const auto text = ServerValue::Text(*event);
    if (!value || !text) return std::nullopt;
    return Seconds{*value, *text};
}

bool MatchEventReader::SaysYes(std::string_view argumentList) {
    const auto event = First(argumentList);
    const auto text = event ? ServerValue::Text(*event) : std::nullopt;
    return text && text->find("Yes") != std::string::npos;
}
