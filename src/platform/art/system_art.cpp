/*
 * Decodes SVG text and flag images with SDL_image into RGBA bitmaps with alpha multiplied in, and
 * hands glyph work to FontFamily. ToBitmap takes SDL's surfaces over, settles their format and
 * frees them; flags are then reduced by Shrink. A picture that cannot be opened or decoded comes
 * out as an empty Bitmap.
 */
#include "platform/art/system_art.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <filesystem>

#include "platform/art/font_family.h"

namespace platform {
using namespace engine;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes over `loaded`, which may be null.
Bitmap ToBitmap(SDL_Surface* loaded) {
    Surface rgba(loaded, SDL_FreeSurface);
    if (!rgba) return {};
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before `reset` frees the old surface, so `loaded` is still alive
        // while it is read.
        rgba.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return {};
    }

    Bitmap bitmap{.width = rgba->w, .height = rgba->h};
    bitmap.pixels.resize(std::size_t{4} * rgba->w * rgba->h);
    std::uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found through `pitch`, as SDL may pad them beyond four bytes a pixel.
        const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, pixel += 4, to += 4) {
            const unsigned alpha = pixel[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest value: 201 at alpha 128 is (25728 + 127) / 255
                // = 101, where plain division would give 100.
                to[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
            }
            to[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return bitmap;
}

/// Each new pixel is the mean of those it covers.
Bitmap Shrink(const Bitmap& source, int width, int height) {
    // A picture is not enlarged: a size above the source's is cut to it. An empty source gives an
    // empty result, and the divisions below are not reached.
    Bitmap result{.width = std::min(width, source.width), .height = std::min(height, source.height)};
    for (int y = 0; y < result.height; ++y) {
        // Five rows made into two take rows 0 to 1 and 2 to 4. The ranges meet without gaps, and
        // each has at least one row because the result is no taller than the source.
        const int top = y * source.height / result.height;
        const int bottom = (y + 1) * source.height / result.height;
        for (int x = 0; x < result.width; ++x) {
            const int left = x * source.width / result.width;
            const int right = (x + 1) * source.width / result.width;
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int v = top; v < bottom; ++v) {
                    for (int u = left; u < right; ++u)
                        sum += source.pixels[(v * source.width + u) * 4 + channel];
                }
                // The plain mean works because alpha is already multiplied in, so transparent
                // pixels add no colour of their own.
                result.pixels.push_back(static_cast<std::uint8_t>(sum / ((bottom - top) * (right - left))));
            }
        }
    }
    return result;
}

std::string FlagFile(std::string_view country) {
    return fmt::format("/usr/share/iso-flags-png-320x240/{}.png", country);
}

}  // namespace

SystemArt::SystemArt() : _fonts(std::make_unique<FontFamily>()) {}

// Defined here because deleting FontFamily needs its full type, which the header only names.
SystemArt::~SystemArt() = default;

Bitmap SystemArt::DrawSvg(std::string_view svg, int width, int height) {
    // The stream reads the text in place, so `svg` must last until the close below. The loader
    // does not close it.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return {};
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    return ToBitmap(drawn);
}

bool SystemArt::HasFlag(std::string_view country) {
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    // Only lowercase a to z may enter the file name, so "DE" has no flag, nor has a text with a
    // dot or slash. An empty text passes the letter test and is left to the file check.
    return std::ranges::all_of(country, isLetter) && std::filesystem::exists(FlagFile(country));
}

Bitmap SystemArt::DrawFlag(std::string_view country, int width, int height) {
    if (!HasFlag(country)) return {};
    return Shrink(ToBitmap(IMG_Load(FlagFile(country).c_str())), width, height);
}

float SystemArt::Advance(FontWeight weight, char32_t character) {
    return _fonts->Advance(weight, character);
}

GlyphImage SystemArt::DrawGlyph(const GlyphRequest& request) {
    return _fonts->Draw(request);
}

}  // namespace platform
