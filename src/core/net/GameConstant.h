#pragma once

#include <array>
#include <string>

#include "core/net/RequestType.h"

namespace engine {
class Settings;
}

// The game's fixed values and the endpoint table. The addresses come from the settings and are set
// by Configure at start-up (tests configure their own); everything else is compiled in.
class GameConstant {
public:
    static constexpr int TOTAL_TOKENS = 4;
    static constexpr float TOKEN_FORWARD_SPEED = 0.2f;
    static constexpr float TOKEN_BACKWARD_SPEED = 0.02f;
    static constexpr float TOKEN_SCALE_SPEED = 0.2f;
    static constexpr float DICE_ANIMATION_DELAY = 0.02f;
    static constexpr float LOADING_DELAY_AFTER_MINIMIZE = 3.0f;
    static constexpr int USER_TURN_TIME = 20;  // seconds
    static constexpr float TURN_SWITCH_DELAY_OFFLINE = 0.0f;
    static constexpr float TURN_SWITCH_DELAY_ONLINE = 0.0f;
    static inline float POS_VALIDATE_DELAY = 0.1f;  // seconds; the match raises it to 0.9 once a token moved
    static constexpr float BUFFER_TIME_TO_SEND_DATA = 1.0f;
    static constexpr float RECONNECT_DELAY = 3.0f;
    static constexpr int TOKEN_DEFAULT_LAYER_INDEX = 10;
    static constexpr int TOTAL_GLOBAL_POS = 52;
    static constexpr const char* MESSAGE_IDENTIFIER_TEXT = "m";
    static constexpr const char* GIFT_IDENTIFIER_TEXT = "c";
    static constexpr float OUT_ANIMATION_TIME = 0.5f;
    static constexpr float IN_ANIMATION_TIME = 0.4f;
    static constexpr float NEXT_SCREEN_COME_DELAY = 0.0f;
    static constexpr float SPLASH_SCREEN_DELAY = 2.0f;
    static constexpr float MESSAGE_POPUP_ACTIVE_DURATION = 3.0f;
    static constexpr float GIFT_ICON_ACTIVE_DURATION = 2.0f;
    static constexpr float NETWORK_CHECK_DELAY = 2.0f;
    static constexpr int API_RETRY_LIMIT = 2;      // kept for the log: every request is sent once
    static constexpr int API_TIME_OUT_LIMIT = 15;  // unused: the time-out is the httpTimeoutSeconds setting
    static constexpr const char* FACEBOOK_PAGE = "";

    static inline std::string GAME_PORTAL_URL;
    static inline std::string PRIVACY_POLICY_URL;
    static inline std::string TERMS_AND_CONDITIONS_URL;
    static inline std::string BASE_URL;
    static inline std::string BASE_URL1;
    static inline std::string TOURNAMENT_BASE_URL;
    static inline std::string SOCKET_BASE_URL;
    static inline std::string BASE_URL_img;
    static inline std::string PAYMENT_BASE_URL;
    static inline std::string PAYTM_PAYMENT_URL;
    static inline std::string UPI_PAYMENT_URL;  // the payment host's UPI page, opened in the browser
    // Entry i is the full address of RequestType i.
    static inline std::array<std::string, kRequestTypeCount> GAME_URLS;

    static void Configure(const engine::Settings& settings);
    static const std::string& Url(RequestType type) { return GAME_URLS[static_cast<int>(type)]; }
};
