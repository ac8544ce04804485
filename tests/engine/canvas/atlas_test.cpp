/*
 * Fills an atlas frame by frame and checks what it keeps, drops and grows. A drawn frame begins
 * with Tidy, then looks each picture up by its key and adds it only if the lookup gives null.
 * Since every byte of a picture equals its key, one byte read back shows whether a region still
 * leads to the right picture.
 */
#include "engine/canvas/atlas/atlas.h"

namespace engine {
namespace {

// Two of these must not fit on one page, as the tests count on 1 and 2 lying on separate pages.
constexpr int LargeSide = 1500;

/// A picture that fills most of a page, each of its pixels the same.
Bitmap LargePicture(std::uint8_t value) {
    return {LargeSide, LargeSide, std::vector<std::uint8_t>(std::size_t{4} * LargeSide * LargeSide, value)};
}

/// What the region shows at its middle.
std::uint8_t ShownAtMiddle(const AtlasRegion& region) {
    const Vec2 middle = region.uv.Center() * Vec2(Atlas::PageSize);
    // A row is PageSize pixels long even while the page has few rows, so this index holds before
    // and after growth.
    return region.page->pixels[(ToInt(middle.y) * Atlas::PageSize + ToInt(middle.x)) * 4];
}

/// Draws a frame of these pictures, the value of each its key, and gives how many had to be added.
int DrawAtlasFrame(Atlas& atlas, std::initializer_list<std::uint8_t> pictures) {
    atlas.Tidy();
    int added = 0;
    for (const std::uint8_t picture : pictures) {
        const AtlasRegion* region = atlas.Find({picture});
        if (!region) {
            region = &atlas.Add({picture}, LargePicture(picture));
            ++added;
        }
        EXPECT_NE(region->page, nullptr);
        EXPECT_EQ(ShownAtMiddle(*region), picture);
    }
    return added;
}

TEST(Atlas, KeepsWhatOneFrameNeedsWithoutDrawingItAgain) {
    Atlas atlas;
    EXPECT_EQ(DrawAtlasFrame(atlas, {1, 2}), 2);
    EXPECT_NE(atlas.Find({1})->page, atlas.Find({2})->page);
    EXPECT_EQ(DrawAtlasFrame(atlas, {1, 2}), 0);
    EXPECT_EQ(DrawAtlasFrame(atlas, {1, 2}), 0);
    EXPECT_EQ(atlas.PageCount(), 2);
}

TEST(Atlas, DropsWhatNoFrameDrawsAnyLonger) {
    Atlas atlas;
    DrawAtlasFrame(atlas, {1, 2});
    DrawAtlasFrame(atlas, {1, 2});
    EXPECT_EQ(DrawAtlasFrame(atlas, {3}), 1);
    EXPECT_EQ(DrawAtlasFrame(atlas, {3}), 0);
    // A whole frame without 1 and 2 has gone by, so both are forgotten and the last frame has to
    // add 1 afresh.
    EXPECT_EQ(atlas.Find({1}), nullptr);
    EXPECT_EQ(atlas.Find({2}), nullptr);
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(DrawAtlasFrame(atlas, {3, 1}), 1);
}

TEST(Atlas, GrowsAPageWithoutMovingItsPixels) {
    Atlas atlas;
    atlas.Tidy();
    const AtlasRegion& first = atlas.Add({1}, Bitmap{8, 8, std::vector<std::uint8_t>(4 * 8 * 8, 1)});
    const std::uint8_t* pixels = first.page->pixels.data();
    const std::size_t rows = first.page->pixels.size();
    // These 28 pictures, with sides from 8 to 116, are added without another Tidy, so they belong
    // to one frame and first has to stay valid throughout.
    for (std::uint8_t picture = 2; picture < 30; ++picture) {
        const int side = 4 * picture;
        atlas.Add({picture},
                  Bitmap{side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, picture)});
    }
    EXPECT_GT(first.page->pixels.size(), rows);
    // More rows at the same address: growing must not reallocate the pixels.
    EXPECT_EQ(first.page->pixels.data(), pixels);
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(ShownAtMiddle(first), 1);
}

}  // namespace
}  // namespace engine
