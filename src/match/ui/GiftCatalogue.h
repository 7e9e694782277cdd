#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The gifts a player can send: each name is the file name of its picture under "Gift/". A gift name
// arrives from another player, so it names a picture only once it is found here.
class GiftCatalogue {
public:
    static constexpr std::array<std::string_view, 8> kGiftNames{"rose",   "cake",  "chocolate", "diya",
                                                                "laddoo", "heart", "balloons",  "chai"};

    static bool IsKnown(std::string_view name);
    // "Gift/<name>" for a known gift, none otherwise.
    static std::optional<std::string> PicturePath(std::string_view name);
    // The gift name of a picture path ("Gift/rose" gives "rose"), none when it is not a known gift.
    static std::optional<std::string> NameOfPicture(std::string_view path);
};
