/*
 * Turns a map of text extras into the kept `launch` record and clears the shared pointer on
 * destruction.
 */
#include "core/native/firebase_notiification_controller.h"

void firebase_notiification_controller::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void firebase_notiification_controller::ReadLaunchExtras(const Extras& extras) {
    const auto text = [&extras](const char* key) {
        const auto it = extras.find(key);
        return it == extras.end() ? std::string() : it->second;
    };
    const std::string tableId = text("tbl_Id");
    if (tableId.empty()) return;
    // Replaces the whole record, so a missing sender key blanks the earlier value.
    launch = {tableId, text("sendeUserName"), text("socketid"), true};
}
