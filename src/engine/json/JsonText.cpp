#include "engine/json/JsonText.h"

namespace engine {

namespace {

// Builds the value as the library's own reader does, and stops the parse at the first array or object
// that opens deeper than the bound.
template <class Json>
class DepthBoundedBuilder {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
    using Int = typename Json::number_integer_t;
    using Unsigned = typename Json::number_unsigned_t;
    using Float = typename Json::number_float_t;
    using String = typename Json::string_t;
    using Binary = typename Json::binary_t;

    explicit DepthBoundedBuilder(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Int value) { return dom_.number_integer(value); }
    bool number_unsigned(Unsigned value) { return dom_.number_unsigned(value); }
    bool number_float(Float value, const String& text) { return dom_.number_float(value, text); }
    bool string(String& value) { return dom_.string(value); }
    bool binary(Binary& value) { return dom_.binary(value); }
    bool key(String& value) { return dom_.key(value); }
    bool start_object(std::size_t size) { return Enter() && dom_.start_object(size); }
    bool end_object() { return Leave() && dom_.end_object(); }
    bool start_array(std::size_t size) { return Enter() && dom_.start_array(size); }
    bool end_array() { return Leave() && dom_.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        return dom_.parse_error(position, token, e);
    }

    bool TooDeep() const { return tooDeep_; }

private:
    bool Enter() {
        tooDeep_ = ++depth_ > JsonText::kMaxDepth;
        return !tooDeep_;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    Dom dom_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

template <class Json>
std::optional<Json> JsonText::Parse(std::string_view text, std::string* error) {
    Json value;
    DepthBoundedBuilder<Json> builder(value);
    const bool parsed = Json::sax_parse(text, &builder, Json::input_format_t::json, true);
    if (!parsed || value.is_discarded()) {
        if (error)
            *error = builder.TooDeep() ? "nested deeper than " + std::to_string(kMaxDepth) : "not valid JSON";
        return std::nullopt;
    }
    return value;
}

template std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view, std::string*);
template std::optional<nlohmann::json> JsonText::Parse(std::string_view, std::string*);

std::string JsonText::Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
