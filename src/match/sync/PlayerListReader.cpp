#include "match/sync/PlayerListReader.h"

#include "match/sync/ServerValue.h"

namespace {

using Json = ServerValue::Json;

template <class T, class ReadValue>
ServerField<T> ReadField(const Json& object, const char* key, ReadValue read) {
    ServerField<T> field;
    const Json* value = ServerValue::Member(object, key);
    if (!value) return field;
    field.present = true;
    field.value = read(*value);
    return field;
}

ServerField<std::string> Text(const Json& object, const char* key) {
    return ReadField<std::string>(object, key, ServerValue::Text);
}
ServerField<int> Whole(const Json& object, const char* key) {
    return ReadField<int>(object, key, ServerValue::Whole);
}

std::optional<std::vector<ServerToken>> Tokens(const Json& list) {
    if (!list.is_array()) return std::nullopt;
    std::vector<ServerToken> tokens;
    for (const Json& item : list) {
        ServerToken token;
        token.tokenIndex = Whole(item, "tokenIndex");
        token.position = Whole(item, "position");
        tokens.push_back(token);
    }
    return tokens;
}

ServerPlayer ReadPlayer(const Json& object) {
    ServerPlayer p;
    p.isObject = object.is_object();
    if (!p.isObject) return p;
    p.isEmpty = object.empty();
    p.userId = Text(object, "userId");
    p.userName = Text(object, "userName");
    // A player without a picture may come with null.
    p.image = ReadField<std::string>(object, "image", [](const Json& v) -> std::optional<std::string> {
        return v.is_null() ? std::optional<std::string>("") : ServerValue::Text(v);
    });
    p.totalLifes = ReadField<double>(object, "totalLifes", ServerValue::Number);
    p.Score = Text(object, "Score");
    p.isOneKill = Whole(object, "isOneKill");
    p.isStart = ServerValue::IsTrue(ServerValue::Member(object, "isStart"));
    p.tableId = Text(object, "tableId");
    p.status = Text(object, "status");
    p.fourToken = ReadField<std::vector<ServerToken>>(object, "fourToken", Tokens);
    p.isturn = ServerValue::IsTrue(ServerValue::Member(object, "isturn"));
    p.isWin = ServerValue::IsTrue(ServerValue::Member(object, "isWin"));
    p.randomBooster = Whole(object, "randomBooster");
    p.choiseBooster = Whole(object, "choiseBooster");
    return p;
}

}  // namespace

std::optional<PlayerList> PlayerListReader::Read(std::string_view argumentList) {
    const auto arguments = ServerValue::ArgumentList(argumentList);
    if (!arguments) return std::nullopt;
    const Json* list = ServerValue::First(*arguments);
    if (!list || !list->is_array()) return std::nullopt;
    PlayerList players;
    for (const Json& object : *list) players.players.push_back(ReadPlayer(object));
    return players;
}
