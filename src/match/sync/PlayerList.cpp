#include "match/sync/PlayerList.h"

namespace {

constexpr size_t kMostTokens = 4;  // a longer "fourToken" is not read at all

// The first key of player i that fails, for the parts of the list a use reads.
class PlayerCheck {
public:
    PlayerCheck(const ServerPlayer& player, size_t index) : p_(player), index_(index) {}

    template <class T>
    bool Need(const ServerField<T>& field, const char* key) {
        if (!fault_ && !field.Read()) fault_ = std::to_string(index_) + "." + key;
        return !fault_;
    }
    template <class T>
    void Optional(const ServerField<T>& field, const char* key) {
        if (!fault_ && field.Unreadable()) fault_ = std::to_string(index_) + "." + key;
    }
    void Waiting() {
        Need(p_.userId, "userId");
        Need(p_.userName, "userName");
        Need(p_.image, "image");
    }
    void Running(bool seated, bool inSnapshot) {
        Need(p_.userId, "userId");
        Need(p_.status, "status");
        if (seated) {
            Need(p_.totalLifes, "totalLifes");
            Need(p_.Score, "Score");
            Need(p_.randomBooster, "randomBooster");
            Need(p_.choiseBooster, "choiseBooster");
            Optional(p_.isOneKill, "isOneKill");
        }
        if (!inSnapshot || !p_.IsActive() || !Need(p_.fourToken, "fourToken")) return;
        const auto& tokens = *p_.fourToken.value;
        if (tokens.size() > kMostTokens) return;
        for (const ServerToken& token : tokens) {
            Need(token.tokenIndex, "fourToken.tokenIndex");
            Need(token.position, "fourToken.position");
        }
    }
    const std::optional<std::string>& Result() const { return fault_; }
    void Fail(const char* what) {
        if (!fault_) fault_ = std::to_string(index_) + "." + what;
    }

private:
    const ServerPlayer& p_;
    size_t index_;
    std::optional<std::string> fault_;
};

}  // namespace

const ServerPlayer* PlayerList::FirstWinner() const {
    for (const ServerPlayer& p : players)
        if (p.isWin) return &p;
    return nullptr;
}

std::string PlayerList::TurnUserId() const {
    for (const ServerPlayer& p : players)
        if (p.isturn) return p.userId.value.value_or("");
    return "";
}

bool PlayerList::Starts() const {
    return !players.empty() && players.front().isObject && !players.front().isEmpty &&
           players.front().isStart;
}

std::optional<std::string> PlayerList::Fault(PlayerListUse use, const Board& board) const {
    if (use == PlayerListUse::Start && !Starts()) return "0.isStart";
    const ServerPlayer* winner = FirstWinner();
    for (size_t i = 0; i < players.size(); ++i) {
        const ServerPlayer& p = players[i];
        PlayerCheck check(p, i);
        if (!p.isObject) check.Fail("object");
        if (&p == winner) check.Need(p.userId, "userId");
        switch (use) {
            case PlayerListUse::WinnerOnly: break;
            case PlayerListUse::Waiting:
                if (!p.isEmpty) check.Waiting();
                break;
            case PlayerListUse::Start:
                if (i == 0) check.Need(p.tableId, "tableId");
                check.Waiting();
                check.Running(true, i < board.snapshotSize);
                break;
            case PlayerListUse::Running:
                check.Running(p.userId.value && board.isSeated && board.isSeated(*p.userId.value),
                              i < board.snapshotSize);
                break;
        }
        if (check.Result()) return check.Result();
    }
    return std::nullopt;
}
