// SDL's video on its dummy driver (no display needed) and a fresh platform
// with the real front end, for tests of the window's main thread.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/frame/platform.h"
#include "console/sdl/sdl_frontend.h"
#include "console/sdl/sdl_video.h"

namespace ztest {

class SdlVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL offers its dummy driver only when it is named here.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
        ASSERT_EQ(SDL_VideoInit("dummy", 0), 0) << SDL_GetError();
        zc::watch_display();
        zc::new_platform(&frontend);
    }
    void TearDown() override {
        SDL_VideoQuit();
        SDL_Quit();
    }

    // The window's pixel at x, y as 0xRRGGBB.
    static uint32_t window_pixel(int x, int y) {
        SDL_Surface* s = SDL_GetVideoSurface();
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        Uint8 r, g, b;
        SDL_GetRGB(row[x], s->format, &r, &g, &b);
        return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    }

    // The window's whole image, row by row.
    static std::vector<uint32_t> window_image() {
        SDL_Surface* s = SDL_GetVideoSurface();
        std::vector<uint32_t> out;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) out.push_back(window_pixel(x, y));
        return out;
    }

    zc::SdlFrontend frontend;
};

}  // namespace ztest
