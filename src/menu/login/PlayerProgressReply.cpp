/*
 * Unpacks the progress record in steps, returning nothing as soon as one fails: the success mark,
 * the text, its length, then the parse.
 */
#include "menu/login/PlayerProgressReply.h"

#include <algorithm>
#include <string>

#include "core/net/replies/ServerReply.h"
#include "core/prefs/PlayerPrefsData.h"

namespace {
constexpr size_t kShortestRecordText = 10;  // texts up to this length are no record
}

std::optional<PlayerProgressData> PlayerProgressReply::Read(std::string_view serverResponse) {
    const ServerReply reply(serverResponse);
    const auto success = ServerReply::NotNull(&reply.Root(), "success");
    if (!success || success->find('1') == std::string::npos) return std::nullopt;
    auto text = ServerReply::NotNull(reply.Object("result"), "playerProgress");
    if (!text || text->size() <= kShortestRecordText) return std::nullopt;
    // Every backslash goes, including any inside a value, so that an escaped quote becomes a plain
    // one for the parser.
    text->erase(std::remove(text->begin(), text->end(), '\\'), text->end());
    auto read = PlayerPrefsData::GetPlayerProgressData(*text);
    if (!read.Ok()) return std::nullopt;
    return std::move(*read.record);
}
