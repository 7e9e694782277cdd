/*
 * Turns gift names into picture paths and back; both directions check the name against the same
 * fixed list.
 */
#include "match/ui/GiftCatalogue.h"

#include <algorithm>

namespace {
constexpr std::string_view kFolder = "Gift/";
}

bool GiftCatalogue::IsKnown(std::string_view name) {
    // The match is exact, case included: "rose" is found, "Rose" is not.
    return std::find(kGiftNames.begin(), kGiftNames.end(), name) != kGiftNames.end();
}

std::optional<std::string> GiftCatalogue::PicturePath(std::string_view name) {
    if (!IsKnown(name)) return std::nullopt;
    return std::string(kFolder) + std::string(name);
}

std::optional<std::string> GiftCatalogue::NameOfPicture(std::string_view path) {
    if (!path.starts_with(kFolder)) return std::nullopt;
    // The whole rest of the path has to be a listed name, so "Gift/rose" passes and
    // "Gift/rose/big" gives none.
    const std::string_view name = path.substr(kFolder.size());
    if (!IsKnown(name)) return std::nullopt;
    return std::string(name);
}
