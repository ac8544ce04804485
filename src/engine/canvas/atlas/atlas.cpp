#include "engine/canvas/atlas/atlas.h"

namespace engine {

namespace {

/// Clear pixels around each picture keep filtering from reaching its neighbours.
constexpr int Gutter = 1;
constexpr int ShelfStep = 8;

}  // namespace

const AtlasRegion* Atlas::Find(Key key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? nullptr : &found->second;
}

const AtlasRegion& Atlas::Add(Key key, const Bitmap& picture, Vec2 offset) {
    AtlasRegion& region = _regions[key];
    if (picture.pixels.empty() || std::max(picture.width, picture.height) > LargestPicture) return region;

    Shelf& shelf = ShelfFor(picture.width + 2 * Gutter, picture.height + 2 * Gutter);
    const int left = shelf.used + Gutter;
    const int top = shelf.top + Gutter;
    shelf.used += picture.width + 2 * Gutter;

    Bitmap& page = _pages[shelf.page];
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.pixels[y * picture.width * 4], picture.width * 4,
                    &page.pixels[((top + y) * PageSize + left) * 4]);
    }
    ++page.version;
    page.usedRows = std::max(page.usedRows, shelf.top + shelf.height);

    const Rect uv{Vec2(left, top + picture.height) / Vec2(PageSize),
                  Vec2(left + picture.width, top) / Vec2(PageSize)};
    return region = {&page, uv, {picture.width, picture.height}, offset};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + width <= PageSize) return shelf;
    }

    Shelf shelf{.height = height};
    if (!_shelves.empty()) {
        const Shelf& last = _shelves.back();
        const bool fitsBelow = last.top + last.height + height <= PageSize;
        shelf.page = fitsBelow ? last.page : last.page + 1;
        shelf.top = fitsBelow ? last.top + last.height : 0;
    }
    if (shelf.page == _pages.size()) {
        _pages.push_back(
            {PageSize, PageSize, std::vector<std::uint8_t>(PageSize * PageSize * 4), NewBitmapId()});
    }
    return _shelves.emplace_back(shelf);
}

void Atlas::Tidy() {
    if (std::exchange(_releasing, false)) {
        _pages.clear();
        _shelves.clear();
        _regions.clear();
        _pageBudget = 1;
        return;
    }
    const std::size_t pagesInUse = _shelves.empty() ? 0 : _shelves.back().page + 1;
    // What a single frame needs is never too much.
    if (std::exchange(_justEmptied, false) && pagesInUse > _pageBudget) _pageBudget = pagesInUse;
    if (pagesInUse <= _pageBudget) return;

    for (Bitmap& page : _pages) {
        std::ranges::fill(page.pixels, 0);
        page.usedRows = 0;
    }
    _shelves.clear();
    _regions.clear();
    _justEmptied = true;
}

}  // namespace engine
