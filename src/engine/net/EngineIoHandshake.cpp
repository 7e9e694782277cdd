#include "engine/net/EngineIoHandshake.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"

namespace engine {

namespace {

// Milliseconds as the server sends them; a day bounds what a sane server announces.
std::optional<double> Seconds(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    const double ms = it->get<double>();
    if (!(ms > 0 && ms <= 86'400'000)) return std::nullopt;
    return ms / 1000.0;
}

}  // namespace

std::optional<EngineIoHandshake> EngineIoHandshake::Parse(std::string_view json) {
    const auto parsed = JsonText::Parse<nlohmann::json>(json);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& object = *parsed;
    const auto sid = object.find("sid");
    if (sid == object.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty())
        return std::nullopt;
    const auto interval = Seconds(object, "pingInterval");
    const auto timeout = Seconds(object, "pingTimeout");
    if (!interval || !timeout) return std::nullopt;

    EngineIoHandshake handshake{sid->get<std::string>(), *interval, *timeout, std::nullopt};
    const auto maxPayload = object.find("maxPayload");
    if (maxPayload != object.end()) {
        if (!maxPayload->is_number() || !(maxPayload->get<double>() >= 1)) return std::nullopt;
        const double bytes = std::min(maxPayload->get<double>(), 1e15);
        handshake.maxPayload = static_cast<std::size_t>(bytes);
    }
    return handshake;
}

}  // namespace engine
