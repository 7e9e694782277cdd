#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/records/RecordEnums.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

// One player of a match, as stored inside `MatchDetails`. The downloaded picture is never stored.
struct PlayerDetails {
    std::string userId;
    std::string userName;
    std::shared_ptr<const engine::Texture> profileImage;  // written as null
    BoardColors boardColor = BoardColors::BLUE;
    bool isPlayerLeft = false;
    int32_t playerLife = 0;
    std::string profileUrl;
    bool isOneKill = false;
    std::string Score;

    nlohmann::ordered_json ToJson() const;
    using OnPicture = std::function<void(std::shared_ptr<const engine::Texture> picture)>;
    // Fetches profileUrl unless it is empty or the picture is already here; an arrived picture goes to
    // onPicture (the holder of the record, which may be gone by then, decides where it lands) and shows
    // in `image` while that lives. A failed download calls nothing.
    void DownLoadIMage(engine::Ref<engine::Image> image, OnPicture onPicture) const;
};
