/*
 * Passes each lookup to the sprite library of the current `Artwork`. Copies of a sprite share one
 * source, and an empty sprite answers with an empty name and a zero size.
 */
#include "engine/canvas/atlas/sprite.h"

#include <fmt/core.h>

#include "engine/canvas/atlas/artwork.h"
#include "engine/content/node.h"

namespace engine {

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
    if (!_source) throw std::runtime_error(fmt::format("there is no sprite \"{}\", or more than one", name));
}

Sprite Sprite::Find(std::string_view name) {
    return Artwork::Current().Sprites().Find(name);
}

Sprite Sprite::FromPixels(Bitmap pixels) {
    return Artwork::Current().Sprites().FromPixels(std::move(pixels));
}

void Sprite::ReadContent(const Node& node, Loader&) {
    try {
        *this = node.AsText().empty() ? Sprite() : Sprite(node.AsText());
    } catch (const std::runtime_error& error) {
        // The constructor knows only the name, so its error is raised again through the node that
        // held it.
        node.Fail(error.what());
    }
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _source ? _source->name : none;
}

Vec2 Sprite::Size() const {
    return _source ? _source->size : Vec2(0);
}

}  // namespace engine
