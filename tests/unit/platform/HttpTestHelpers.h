#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/app/NetworkStep.h"

// Polls the network step until the condition holds, for at most `bound`; the condition's answer.
inline bool PollUntil(engine::NetworkStep& step, const std::function<bool()>& done,
                      std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// A width × height picture with a known pixel at (0,0), encoded as PNG or JPEG.
inline std::string EncodedPicture(int width, int height, bool png) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 10, 255));
    std::string buffer(1 << 20, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (png) IMG_SavePNG_RW(s, rw, 0);
    else IMG_SaveJPG_RW(s, rw, 0, 95);
    buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buffer;
}
