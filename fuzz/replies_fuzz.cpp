// Feeds arbitrary text to the readers of the API host's replies (login, start-up, progress, rooms,
// social links, wallet history): they must answer, never throw, crash or exhaust the stack, and what they accept must
// hold amounts a screen can show.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/net/replies/LoginReply.h"
#include "core/net/replies/StartupReplies.h"
#include "core/net/replies/Transaction_data.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/util/DecimalText.h"
#include "engine/log/Logger.h"
#include "menu/home/SocialLinkReply.h"
#include "menu/login/PlayerProgressReply.h"
#include "menu/selection/RoomDetailsReply.h"
#include "menu/selection/RoomTable.h"
#include "wallet/history/TransactionDate.h"
#include "wallet/history/TransactionRow.h"

namespace {

// A wallet total is a finite number in its general form, never "INF" or "NAN".
void CheckShownAmount(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) std::abort();
}

void ReadLogin(const std::string& text) {
    const LoginReply reply(text);
    reply.Accepted();
    reply.RefusalText();
    reply.Message();
    reply.UserId();
    reply.ReferredAmount();
    reply.LastSpinDate();
    PlayerPersonalDetails player;
    reply.CopyRefreshFields(player);
    reply.CopyLoginPageFields(player);
    reply.CopyDeviceMoveFields(player);
    CheckShownAmount(LoginReply::WalletTotal(player.mainWallet, player.winWallet));
}

void ReadRooms(const std::string& text, engine::Logger& log) {
    const RoomDetailsReply reply(text, log);
    for (const auto& row : reply.Rows())
        if (!std::isfinite(row.room.entryAmount) || std::fabs(row.room.entryAmount) > DecimalText::kMaxAmount)
            std::abort();
    RoomTable::PrivateRoom(reply.Rows());
    for (int size : {2, 4})
        for (const RoomData& room : RoomTable::Rooms(reply.Rows(), size, std::nullopt, size)) {
            if (!std::isfinite(room.winningAmount)) std::abort();
            RoomTable::TimeText(room.RoomTime);
        }
}

// Every history entry makes a row, and every date a "MM/dd/yyyy HH:mm" text.
void ReadHistory(const std::string& text, engine::Logger& log) {
    auto reply = Transaction_data::Read(text);
    if (!reply.Ok()) return;
    for (const transaction& entry : Transaction_data::MergeNewestFirst(std::move(reply.record->data), true)) {
        TransactionRow::From(entry, log);
        if (TransactionDate::Format(entry.created).size() != 16) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static engine::Logger log;
    static engine::Logger::Capture quiet(log);
    quiet.Clear();
    ReadLogin(text);
    ReadRooms(text, log);
    StartupReplies::IsUnderMaintenance(text);
    StartupReplies::SpinWheelSeconds(text);
    StartupReplies::SuccessIsOne(text);
    PlayerProgressReply::Read(text);
    SocialLinkReply::Read(text);
    ReadHistory(text, log);
    return 0;
}
