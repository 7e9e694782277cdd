#pragma once

#include <map>
#include <string>

#include "engine/scene/Behaviour.h"

// The notification a player opened the app from: the reader of the launch intent's text extras (a
// friend's table and who sent it). Nothing hands it a launch intent yet and nothing reads what it keeps.
// Lives on a persistent root for the whole run.
class firebase_notiification_controller : public engine::Behaviour {
public:
    using Extras = std::map<std::string, std::string>;

    struct Launch {
        std::string tableId;         // "tbl_Id"
        std::string senderName;      // "sendeUserName"
        std::string senderSocketId;  // "socketid"
        bool fromNotification = false;
    };

    static inline firebase_notiification_controller* _instance = nullptr;

    Launch launch;

    void Awake() override { _instance = this; }
    void OnDestroy() override;

    // An intent without a table id is no notification launch and changes nothing.
    void ReadLaunchExtras(const Extras& extras);
};
