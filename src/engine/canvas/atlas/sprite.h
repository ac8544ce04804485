#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/quad_list.h"

namespace engine {

class Loader;
struct Node;

/// A picture for images and sprite renderers; a small value that may be empty. It is named by its path
/// below assets/art/ without ".svg" ("icons/coin"), by the file's name alone where only one has it ("coin"),
/// or as "flags/" and a country code.
class Sprite {
public:
    Sprite() = default;
    /// Throws when there is no such sprite.
    explicit Sprite(std::string_view name);
    /// Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    static Sprite FromPixels(Bitmap pixels);

    void ReadContent(const Node& node, Loader& loader);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The path below assets/art/; empty for none.
    const std::string& Name() const;
    /// The size that the drawing gives itself.
    Vec2 Size() const;

private:
    friend class Artwork;
    friend class SpriteLibrary;

    struct Source {
        enum class Kind { Drawing, Flag, Pixels };

        Kind kind = Kind::Drawing;
        std::uint32_t number = 0;  ///< Tells the sprites of a runtime apart.
        std::string name;
        Vec2 size{0};
        std::string data;  ///< The SVG, or the country code.
        Bitmap pixels;
    };

    std::shared_ptr<const Source> _source;
};

}  // namespace engine
