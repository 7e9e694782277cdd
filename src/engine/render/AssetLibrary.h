#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {

class Logger;

// The game's built-in pictures and sounds, read from the build's asset folder on first use and kept
// for the run: sprites/<path>.png (with an optional sprites/<path>.json giving {"pivot": [x, y]}) and
// sounds/<name>.wav or .ogg. A missing asset is logged once and answers null, so a screen without its
// art still works.
class AssetLibrary {
public:
    AssetLibrary(std::string assetDir, Logger& log);

    const std::string& Dir() const { return dir_; }

    // "user_icon/user", "Gift/Rose"; null when there is no such picture.
    std::shared_ptr<const Sprite> GetSprite(const std::string& path);
    // The pictures directly inside a folder ("Dices/WhiteDice"), in natural name order: "2" before "10".
    const std::vector<std::shared_ptr<const Sprite>>& GetSprites(const std::string& folder);
    // A sound by name, with its length; null when there is no such sound.
    std::shared_ptr<const AudioClip> GetClip(const std::string& name);

    // Decodes an image file (PNG, JPEG...) into RGBA pixels; null with a reason when it cannot.
    static std::shared_ptr<Texture> LoadTexture(const std::string& file, std::string& error);
    // Natural order of names: runs of digits compare by value.
    static bool NaturalLess(const std::string& a, const std::string& b);

private:
    std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
    Vec2 ReadPivot(const std::string& path) const;
    void ReportMissing(const std::string& what);

    std::string dir_;
    Logger& log_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;  // null entries: known missing
    std::unordered_map<std::string, std::vector<std::shared_ptr<const Sprite>>> folders_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
