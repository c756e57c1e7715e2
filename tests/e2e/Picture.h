#pragma once
// A PNG the binary wrote, read back as plain ARGB8888 pixels for tests to look at.

#include <SDL_image.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb; // row by row, top row first
    std::string error;               // why the file could not be read; empty once loaded

    // The ARGB pixel at column x of row y, counted from the top-left corner.
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// An unreadable file gives a 0x0 picture with its error set.
inline Picture LoadPicture(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    if (!png) {
        p.error = file.string() + ": " + IMG_GetError();
        return p;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    if (!argb) {
        p.error = file.string() + ": " + SDL_GetError();
        return p;
    }
    p.width = argb->w;
    p.height = argb->h;
    p.argb.reserve(static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        p.argb.insert(p.argb.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return p;
}

} // namespace e2e
