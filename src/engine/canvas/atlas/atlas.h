#pragma once

#include <deque>
#include <unordered_map>

#include "engine/graphics/quad_list.h"

namespace engine {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    const Bitmap* page = nullptr;  ///< Null for a picture without pixels.
    Rect uv;                       ///< `min` is the picture's bottom left corner, so its v is the greater.
    Vec2 size{0};                  ///< Pixels.
    Vec2 offset{0};                ///< For a glyph: from the pen to the bottom left corner.
};

/// The glyphs, sprites and corners that are on the screen, packed together so that they are drawn in few
/// batches. It is a cache: a picture is added when first drawn at a size, and all are dropped when too
/// many have gathered. Regions last until the next `Tidy`.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestPicture = PageSize - 2;

    struct Key {
        std::uint64_t picture = 0;
        std::uint64_t size = 0;
        bool operator==(const Key&) const = default;
    };

    const AtlasRegion* Find(Key key) const;
    const AtlasRegion& Add(Key key, const Bitmap& picture, Vec2 offset = {0, 0});

    /// Call between frames.
    void Tidy();
    /// Lets go of every page at the next `Tidy`: what is drawn after it is drawn into new ones.
    void Release() { _releasing = true; }
    std::size_t PageCount() const { return _pages.size(); }

private:
    struct KeyHash {
        std::size_t operator()(Key key) const { return key.picture * 0x9E3779B97F4A7C15 + key.size; }
    };

    /// A row of pictures of about one height.
    struct Shelf {
        std::size_t page = 0;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::deque<Bitmap> _pages;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, AtlasRegion, KeyHash> _regions;
    std::size_t _pageBudget = 1;
    bool _justEmptied = false;
    bool _releasing = false;
};

}  // namespace engine
