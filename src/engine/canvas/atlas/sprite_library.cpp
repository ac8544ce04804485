#include "engine/canvas/atlas/sprite_library.h"

#include <fstream>
#include <sstream>

#include "engine/device/art_rasterizer.h"

namespace engine {

namespace {

constexpr std::string_view FlagPrefix = "flags/";
constexpr Vec2 FlagSize{64, 48};

/// The text from the start of an attribute's value in the `svg` element.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = svg.find(opening); at != std::string_view::npos; at = svg.find(opening, at + 1)) {
        if (svg[at - 1] <= ' ') return std::istringstream(std::string(svg.substr(at + opening.size() + 1)));
    }
    return {};
}

Vec2 SizeOf(std::string_view svg) {
    Vec2 size{0};
    if (RootAttribute(svg, "width") >> size.x && RootAttribute(svg, "height") >> size.y) return size;
    Vec2 origin{0};
    RootAttribute(svg, "viewBox") >> origin.x >> origin.y >> size.x >> size.y;
    return size;
}

}  // namespace

SpriteLibrary::SpriteLibrary(const std::vector<std::filesystem::path>& artFolders, ArtRasterizer* art)
    : _art(art) {
    for (const auto& folder : artFolders) {
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".svg") continue;
            _files.push_back(
                {entry.path().lexically_relative(folder).replace_extension().generic_string(), entry.path()});
        }
    }
}

Sprite SpriteLibrary::Find(std::string_view name) {
    if (const auto known = _found.find(name); known != _found.end()) return known->second;
    return _found[std::string(name)] = Load(name);
}

Sprite SpriteLibrary::FromPixels(Bitmap pixels) {
    const Vec2 size{pixels.width, pixels.height};
    return Number({.kind = Sprite::Source::Kind::Pixels, .size = size, .pixels = std::move(pixels)});
}

Sprite SpriteLibrary::Load(std::string_view name) {
    if (const auto file = std::ranges::find(_files, name, &File::name); file != _files.end()) {
        std::ostringstream svg;
        svg << std::ifstream(file->path).rdbuf();
        const Vec2 size = SizeOf(svg.view());
        if (!(size.x > 0 && size.y > 0)) {
            throw std::runtime_error(
                fmt::format("{} gives neither a size nor a viewBox", file->path.string()));
        }
        return Number({.name = file->name, .size = size, .data = svg.str()});
    }

    if (name.starts_with(FlagPrefix)) {
        const std::string country(name.substr(FlagPrefix.size()));
        if (_art && !_art->HasFlag(country)) return {};
        return Number({.kind = Sprite::Source::Kind::Flag,
                       .name = std::string(name),
                       .size = FlagSize,
                       .data = country});
    }

    const auto isCalledSo = [name](const File& file) { return file.path.stem().native() == name; };
    if (std::ranges::count_if(_files, isCalledSo) != 1) return {};
    return Find(std::ranges::find_if(_files, isCalledSo)->name);
}

Sprite SpriteLibrary::Number(Sprite::Source source) {
    source.number = ++_count;
    Sprite sprite;
    sprite._source = std::make_shared<const Sprite::Source>(std::move(source));
    return sprite;
}

}  // namespace engine
