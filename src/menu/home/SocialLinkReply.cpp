/*
 * Turns the server's reply text into social links, checking the type of each JSON value before
 * reading it so that a wrong type is never converted.
 */
#include "menu/home/SocialLinkReply.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"

namespace {

// A missing key, null or a number gives "", so a result of {} still yields a social_link, with
// three empty fields.
std::string TextOr(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

std::optional<social_link> SocialLinkReply::Read(const std::string& serverResponse) {
    const auto reply = engine::JsonText::Parse<nlohmann::json>(serverResponse);
    if (!reply || !reply->is_object()) return std::nullopt;
    const auto status = reply->find("status");
    // Only the JSON boolean true passes; 1 or "true" is refused.
    if (status == reply->end() || !status->is_boolean() || !status->get<bool>()) return std::nullopt;
    const auto result = reply->find("result");
    if (result == reply->end() || !result->is_object()) return std::nullopt;
    return social_link{TextOr(*result, "facebook_url"), TextOr(*result, "youtube_url"),
                       TextOr(*result, "instagram_url")};
}
