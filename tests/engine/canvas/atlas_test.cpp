#include "engine/canvas/atlas/atlas.h"

namespace engine {
namespace {

TEST(Atlas, DropsWhatHasGatheredButKeepsWhatOneFrameNeeds) {
    const Bitmap large{1500, 1500, std::vector<std::uint8_t>(1500 * 1500 * 4, 255)};
    Atlas atlas;
    const auto drawFrame = [&] {
        atlas.Tidy();
        int added = 0;
        for (const std::uint64_t picture : {1, 2}) {
            if (atlas.Find({picture})) continue;
            EXPECT_NE(atlas.Add({picture}, large).page, nullptr);
            ++added;
        }
        return added;
    };

    EXPECT_EQ(drawFrame(), 2);
    EXPECT_NE(atlas.Find({1})->page, atlas.Find({2})->page);
    EXPECT_EQ(drawFrame(), 2);
    EXPECT_EQ(drawFrame(), 0);
}

}  // namespace
}  // namespace engine
