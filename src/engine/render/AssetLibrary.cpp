#include "engine/render/AssetLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/SoundFile.h"
#include "engine/log/Logger.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Asset names come from code, but a name must never reach outside the asset folder.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

AssetLibrary::AssetLibrary(std::string assetDir, Logger& log) : dir_(std::move(assetDir)), log_(log) {}

std::shared_ptr<Texture> AssetLibrary::LoadTexture(const std::string& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->width = rgba->w;
    texture->height = rgba->h;
    texture->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&texture->pixels[y * row], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    row);
    SDL_FreeSurface(rgba);
    return texture;
}

bool AssetLibrary::NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const size_t i0 = i, j0 = j;
            while (i < a.size() && IsDigit(a[i])) ++i;
            while (j < b.size() && IsDigit(b[j])) ++j;
            std::string_view x(a.data() + i0, i - i0), y(b.data() + j0, j - j0);
            while (x.size() > 1 && x.front() == '0') x.remove_prefix(1);
            while (y.size() > 1 && y.front() == '0') y.remove_prefix(1);
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;  // equal by value ("01" and "1"): still a strict order
}

std::shared_ptr<const Sprite> AssetLibrary::GetSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    auto sprite = LoadSprite(path);
    sprites_.emplace(path, sprite);
    return sprite;
}

std::shared_ptr<const Sprite> AssetLibrary::LoadSprite(const std::string& path) {
    if (!IsSafeName(path)) {
        ReportMissing("sprite \"" + path + "\": not an asset name");
        return nullptr;
    }
    const std::string file = dir_ + "/sprites/" + path + ".png";
    std::string error;
    auto texture = LoadTexture(file, error);
    if (!texture) {
        ReportMissing("sprite \"" + path + "\": " + error);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->texture = std::move(texture);
    sprite->pivot = ReadPivot(path);
    return sprite;
}

Vec2 AssetLibrary::ReadPivot(const std::string& path) const {
    constexpr Vec2 kCentre{0.5f, 0.5f};
    std::ifstream in(dir_ + "/sprites/" + path + ".json");
    if (!in) return kCentre;
    const auto meta = nlohmann::json::parse(in, nullptr, false);
    const auto pivot = meta.is_object() ? meta.value("pivot", nlohmann::json()) : nlohmann::json();
    if (!pivot.is_array() || pivot.size() != 2 || !pivot[0].is_number() || !pivot[1].is_number()) {
        log_.Error("sprite \"" + path + "\": its .json needs \"pivot\": [x, y]; using the centre");
        return kCentre;
    }
    return {pivot[0].get<float>(), pivot[1].get<float>()};
}

const std::vector<std::shared_ptr<const Sprite>>& AssetLibrary::GetSprites(const std::string& folder) {
    if (auto it = folders_.find(folder); it != folders_.end()) return it->second;
    std::vector<std::string> names;
    std::error_code ec;
    if (IsSafeName(folder)) {
        for (fs::directory_iterator it(dir_ + "/sprites/" + folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".png")
                names.push_back(it->path().stem());
    }
    if (names.empty()) ReportMissing("sprite folder \"" + folder + "\": no pictures");
    std::sort(names.begin(), names.end(), NaturalLess);
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const auto& name : names)
        if (auto sprite = GetSprite(folder + "/" + name)) sprites.push_back(std::move(sprite));
    return folders_.emplace(folder, std::move(sprites)).first->second;
}

std::shared_ptr<const AudioClip> AssetLibrary::GetClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (IsSafeName(name)) {
        for (const char* extension : {".wav", ".ogg"}) {
            const std::string file = dir_ + "/sounds/" + name + extension;
            if (auto length = SoundFile::Length(file)) {
                clip = std::make_shared<AudioClip>(AudioClip{name, file, *length});
                break;
            }
        }
    }
    if (!clip) ReportMissing("sound \"" + name + "\": no readable " + name + ".wav or .ogg");
    clips_.emplace(name, clip);
    return clip;
}

// Each name is looked up once (misses are cached too), so this logs once per missing asset.
void AssetLibrary::ReportMissing(const std::string& what) { log_.Error("assets: " + what); }

}  // namespace engine
