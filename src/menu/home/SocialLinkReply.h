#pragma once

#include <optional>
#include <string>

// The two social pages and the video channel the server names for the home screen's buttons.
struct social_link {
    std::string facebook_url;
    std::string youtube_url;
    std::string instagram_url;
};

// The "/getsociallink" reply: {status, result}. Read never throws; text that is no such reply, or a
// reply whose status is not true, gives no links.
class SocialLinkReply {
public:
    static std::optional<social_link> Read(const std::string& serverResponse);
};
