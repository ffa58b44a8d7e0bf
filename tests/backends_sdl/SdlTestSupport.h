// Shared pieces of the SDL backend's tests: SDL's display-less drivers, a software renderer over
// a plain surface (no window), and reading its pixels back.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// Before any SDL subsystem starts: no display and no sound card are needed.
inline void UseHeadlessSdlDrivers()
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgba
{
    int r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline std::string ToString(const Rgba& c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

inline void PrintTo(const Rgba& c, std::ostream* os)
{
    *os << ToString(c);
}

// Each channel within `tolerance` of the expected one (rounding of 0..1 colours and blending).
inline bool Near(const Rgba& actual, const Rgba& expected, int tolerance = 2)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

// A software renderer painting straight into an RGBA surface of the given size.
class SurfaceCanvas
{
public:
    SurfaceCanvas(int width, int height)
    {
        UseHeadlessSdlDrivers();
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (m_Surface)
            m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    }
    ~SurfaceCanvas()
    {
        if (m_Renderer)
            SDL_DestroyRenderer(m_Renderer);
        if (m_Surface)
            SDL_FreeSurface(m_Surface);
    }
    SurfaceCanvas(const SurfaceCanvas&) = delete;
    SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

    bool IsOpen() const { return m_Renderer != nullptr; }
    SDL_Renderer* GetRenderer() const { return m_Renderer; }
    int Width() const { return m_Surface->w; }
    int Height() const { return m_Surface->h; }

    // The pixel at (x, y), top-left origin; the renderer's queued commands are carried out first.
    Rgba At(int x, int y)
    {
        SDL_RenderFlush(m_Renderer);
        const auto* row =
            static_cast<const Uint8*>(m_Surface->pixels) + static_cast<std::ptrdiff_t>(y) * m_Surface->pitch;
        const Uint8* p = row + x * 4;  // RGBA32: bytes r, g, b, a in memory order
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};
