#include "engine/json/JsonText.h"

namespace engine {

std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view text, std::string* error) {
    auto value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return value;
}

std::string JsonText::Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
