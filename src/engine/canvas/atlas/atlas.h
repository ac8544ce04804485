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
/// batches. It is a cache: a picture is added when first drawn at a size. When too many have gathered,
/// those that the last frame drew are packed anew and the rest are dropped, so that nothing on the screen
/// is drawn twice. Regions last until the next `Tidy`.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestPicture = PageSize - 2;

    struct Key {
        std::uint64_t picture = 0;
        std::uint64_t size = 0;
        bool operator==(const Key&) const = default;
    };

    /// Marks the picture as drawn in this frame.
    const AtlasRegion* Find(Key key);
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

    struct Entry {
        AtlasRegion region;
        std::uint64_t drawnIn = 0;  ///< The frame, counted in `Tidy`s.
    };

    Shelf& ShelfFor(int width, int height);
    void Place(AtlasRegion& region, const Bitmap& picture);
    std::size_t PagesInUse() const { return _shelves.empty() ? 0 : _shelves.back().page + 1; }
    /// Packs what the last frame drew into as few pages as it needs, and forgets the rest.
    void Repack();

    std::deque<Bitmap> _pages;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Entry, KeyHash> _regions;
    std::size_t _pageBudget = 1;
    std::uint64_t _frame = 0;
    bool _releasing = false;
};

}  // namespace engine
