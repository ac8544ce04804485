#include "engine/canvas/atlas/atlas.h"

namespace engine {

namespace {

/// Clear pixels around each picture keep filtering from reaching its neighbours.
constexpr int Gutter = 1;
constexpr int ShelfStep = 8;

}  // namespace

const AtlasRegion* Atlas::Find(Key key) {
    const auto found = _regions.find(key);
    if (found == _regions.end()) return nullptr;
    found->second.drawnIn = _frame;
    return &found->second.region;
}

const AtlasRegion& Atlas::Add(Key key, const Bitmap& picture, Vec2 offset) {
    Entry& entry = _regions[key];
    entry.drawnIn = _frame;
    entry.region = {.offset = offset};
    if (picture.pixels.empty() || std::max(picture.width, picture.height) > LargestPicture)
        return entry.region;
    Place(entry.region, picture);
    return entry.region;
}

void Atlas::Place(AtlasRegion& region, const Bitmap& picture) {
    Shelf& shelf = ShelfFor(picture.width + 2 * Gutter, picture.height + 2 * Gutter);
    const int left = shelf.used + Gutter;
    const int top = shelf.top + Gutter;
    shelf.used += picture.width + 2 * Gutter;

    Bitmap& page = _pages[shelf.page];
    // A page holds only the rows that its shelves have reached, so that an emptier one takes less memory.
    const std::size_t rows = std::size_t{4} * PageSize * (shelf.top + shelf.height);
    if (page.pixels.size() < rows) page.pixels.resize(rows);
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.pixels[y * picture.width * 4], picture.width * 4,
                    &page.pixels[((top + y) * PageSize + left) * 4]);
    }
    ++page.version;
    page.usedRows = std::max(page.usedRows, shelf.top + shelf.height);

    region.page = &page;
    region.uv = {Vec2(left, top + picture.height) / Vec2(PageSize),
                 Vec2(left + picture.width, top) / Vec2(PageSize)};
    region.size = {picture.width, picture.height};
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
        Bitmap& page = _pages.emplace_back(Bitmap{PageSize, PageSize, {}, NewBitmapId()});
        // Room for every row at once, so that a new shelf never moves the rows above it: the copy and the
        // first touch of new memory would fall into the frame that draws the shelf's first picture. Only
        // the rows in use are touched, and only those take memory.
        page.pixels.reserve(std::size_t{4} * PageSize * PageSize);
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
    if (PagesInUse() > _pageBudget) {
        Repack();
        // What a single frame needs is never too much.
        _pageBudget = std::max(_pageBudget, PagesInUse());
    }
    ++_frame;
}

void Atlas::Repack() {
    struct Kept {
        Key key;
        Entry* entry;
        Bitmap pixels;
    };
    std::vector<Kept> kept;
    for (auto found = _regions.begin(); found != _regions.end();) {
        Entry& entry = found->second;
        if (entry.drawnIn != _frame) {
            found = _regions.erase(found);
            continue;
        }
        const AtlasRegion& region = entry.region;
        if (!region.page) {
            ++found;
            continue;
        }
        const int width = ToInt(region.size.x);
        const int height = ToInt(region.size.y);
        const int left = ToInt(region.uv.min.x * PageSize);
        const int top = ToInt(region.uv.max.y * PageSize);
        Bitmap pixels{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
        for (int y = 0; y < height; ++y) {
            std::copy_n(&region.page->pixels[((top + y) * PageSize + left) * 4], width * 4,
                        &pixels.pixels[std::size_t{4} * y * width]);
        }
        kept.push_back({found->first, &entry, std::move(pixels)});
        ++found;
    }

    for (Bitmap& page : _pages) {
        std::ranges::fill(page.pixels, 0);
        page.usedRows = 0;
    }
    _shelves.clear();
    // The tallest first, so that the shelves are filled evenly; in the order of their keys when as tall,
    // so that the same frame is packed the same way.
    std::ranges::sort(kept, [](const Kept& a, const Kept& b) {
        return std::tuple(-a.pixels.height, a.key.picture, a.key.size) <
               std::tuple(-b.pixels.height, b.key.picture, b.key.size);
    });
    for (Kept& picture : kept) Place(picture.entry->region, picture.pixels);
    while (_pages.size() > PagesInUse()) _pages.pop_back();
}

}  // namespace engine
