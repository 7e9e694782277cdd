/*
 * Keeps the table of chosen and offered counts, moves it to and from JSON, and decides whether a
 * random draw accepts a situation. Reading is all or nothing: one bad number rejects the whole
 * text.
 */
#include "match/ai/ActionParameters.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"

ActionParameters ActionParameters::Defaults() {
    ActionParameters p;
    p.actions = {{{10, 10}, {10, 10}, {10, 10}, {8, 10}, {8, 10}, {5, 10}, {1, 10}, {7, 10}, {5, 10}}};
    return p;
}

std::optional<ActionParameters> ActionParameters::FromJson(std::string_view text) {
    const auto json = engine::JsonText::Parse<nlohmann::json>(text);
    if (!json || !json->is_object()) return std::nullopt;
    const auto it = json->find("actions");
    // Numbers beyond the first 18 are ignored.
    if (it == json->end() || !it->is_array() || it->size() < 2 * kActionStateCount) return std::nullopt;
    ActionParameters p;
    for (int i = 0; i < 2 * kActionStateCount; ++i) {
        const auto& v = (*it)[i];
        // The range is checked on the wide value, before the cast to int could change it.
        if (!v.is_number_integer() || v.get<long long>() < 0 ||
            v.get<long long>() > std::numeric_limits<int>::max())
            return std::nullopt;
        p.actions[i / 2][i % 2] = static_cast<int>(v.get<long long>());
    }
    return p;
}

ActionParameters ActionParameters::FromStoredOrDefaults(std::string_view text) {
    return FromJson(text).value_or(Defaults());
}

std::string ActionParameters::ToJson() const {
    nlohmann::json flat = nlohmann::json::array();
    for (const auto& row : actions) {
        flat.push_back(row[0]);
        flat.push_back(row[1]);
    }
    return nlohmann::json{{"actions", flat}}.dump();
}

bool ActionParameters::Accepts(ActionStates s, int draw) const {
    const int available = Available(s);
    if (available <= 0) return Chosen(s) > 0;
    // The division is done in double, as whole numbers would cut 8 / 10 to 0. That row gives 80
    // and accepts draws 0 to 80; a chosen count above the available one accepts every draw.
    return static_cast<double>(Chosen(s)) / available * 100.0 >= draw;
}
