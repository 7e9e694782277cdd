#pragma once

#include <string>

#include "match/ui/InGameLinks.h"

// What every seat shows of the table's chat: a chat line in the sender's bubble, a gift flying from
// the sender's seat to the receiver's. The animations live on the bubble and on the gift icon, so
// nothing here outlasts the call.
class ChatAndGiftDisplay {
public:
    // title "m": desc is the chat line; "c": desc is the gift's name; any other title shows nothing.
    static void WaitAndShowChatsAndGifts(const std::string& senderId, const std::string& receiverId,
                                         const std::string& title, const std::string& desc);

    // A "sendMessage" from the match server: the player's own messages were shown when sent, so their
    // echo is dropped.
    static void ShowReceived(const std::string& from, const std::string& to, const std::string& title,
                             const std::string& desc);

private:
    static void ShowGift(const InGameLinks::SeatOverlay& sender, const std::string& receiverId,
                         const std::string& gift);
};
