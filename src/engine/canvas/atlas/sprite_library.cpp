/*
 * Turns names and pixels into numbered sprites. `Find` answers from its map, or has `Load` try the
 * exact path, then a flag, then a file name on its own. Whatever is found passes through `Number`,
 * which gives the source its number before it is shared as constant.
 */
#include "engine/canvas/atlas/sprite_library.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/content/content_files.h"
#include "engine/device/art_rasterizer.h"

namespace engine {

namespace {

constexpr std::string_view Folder = "art/";
constexpr std::string_view Ending = ".svg";
constexpr std::string_view FlagPrefix = "flags/";
constexpr Vec2 FlagSize{64, 48};

/// The text from the start of an attribute's value in the `svg` element.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    // Without an `<svg` the clamp leaves empty text, so no attribute is found.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = svg.find(opening); at != std::string_view::npos; at = svg.find(opening, at + 1)) {
        // Whitespace must come before the name, so that `stroke-width=` does not pass for
        // `width=`. The 1 skips the opening quote.
        if (svg[at - 1] <= ' ') return std::istringstream(std::string(svg.substr(at + opening.size() + 1)));
    }
    return {};
}

Vec2 SizeOf(std::string_view svg) {
    Vec2 size{0};
    // Reading stops at the unit, so "64px" gives 64. If either number is missing the viewBox
    // decides: "0 0 24 32" gives 24 by 32.
    if (RootAttribute(svg, "width") >> size.x && RootAttribute(svg, "height") >> size.y) return size;
    Vec2 origin{0};
    RootAttribute(svg, "viewBox") >> origin.x >> origin.y >> size.x >> size.y;
    return size;
}

}  // namespace

Sprite SpriteLibrary::Find(std::string_view name) {
    if (const auto known = _found.find(name); known != _found.end()) return known->second;
    // An empty result is kept too, so an unknown name is searched for once. If `Load` throws,
    // nothing is stored.
    return _found[std::string(name)] = Load(name);
}

Sprite SpriteLibrary::FromPixels(Bitmap pixels) {
    const Vec2 size{pixels.width, pixels.height};
    return Number({.kind = Sprite::Source::Kind::Pixels, .size = size, .pixels = std::move(pixels)});
}

Sprite SpriteLibrary::Load(std::string_view name) {
    const ContentFiles& files = ContentFiles::Current();
    if (const std::string path = fmt::format("{}{}{}", Folder, name, Ending); files.Has(path)) {
        std::string svg = files.Read(path);
        const Vec2 size = SizeOf(svg);
        if (!(size.x > 0 && size.y > 0))
            throw std::runtime_error(path + " gives neither a size nor a viewBox");
        return Number({.name = std::string(name), .size = size, .data = std::move(svg)});
    }

    if (name.starts_with(FlagPrefix)) {
        const std::string country(name.substr(FlagPrefix.size()));
        if (_art && !_art->HasFlag(country)) return {};
        return Number({.kind = Sprite::Source::Kind::Flag,
                       .name = std::string(name),
                       .size = FlagSize,
                       .data = country});
    }

    const std::vector<std::string> paths = files.List(Folder, fmt::format("/{}{}", name, Ending));
    if (paths.size() != 1) return {};
    // "art/icons/coin.svg" becomes "icons/coin". Going back through `Find` makes the short and the
    // full name share one source, so their sprites compare equal.
    return Find(paths[0].substr(Folder.size(), paths[0].size() - Folder.size() - Ending.size()));
}

Sprite SpriteLibrary::Number(Sprite::Source source) {
    source.number = ++_count;
    Sprite sprite;
    sprite._source = std::make_shared<const Sprite::Source>(std::move(source));
    return sprite;
}

}  // namespace engine
