#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/types/object.h"

namespace engine {
namespace {

/// An object that fills its own bytes with a mark, so that memory given to two objects at once
/// shows as a changed mark.
template <std::size_t Bytes, std::size_t Alignment = alignof(std::uint64_t)>
class alignas(Alignment) Marked final : public Object {
public:
    explicit Marked(std::uint8_t mark) : _mark(mark) { _bytes.fill(mark); }
    bool Intact() const {
        return std::ranges::all_of(_bytes, [&](std::uint8_t byte) { return byte == _mark; });
    }

private:
    std::uint8_t _mark;
    std::array<std::uint8_t, Bytes> _bytes;
};

struct Made {
    std::unique_ptr<Object> object;
    bool (*intact)(const Object&);
    std::size_t alignment;
};

template <class T>
Made Make(std::uint8_t mark) {
    return {std::make_unique<T>(mark),
            [](const Object& object) { return static_cast<const T&>(object).Intact(); }, alignof(T)};
}

// Sizes below, at and above the largest that is kept together, one of them over-aligned; objects
// given back in between are taken again by the next ones.
TEST(ObjectMemory, EveryObjectHasMemoryOfItsOwnAlignedForItsClass) {
    std::vector<Made> made;
    std::uint8_t mark = 0;
    const auto makeRound = [&] {
        for (int i = 0; i < 300; ++i) {
            ++mark;
            switch (i % 5) {
                case 0: made.push_back(Make<Marked<8>>(mark)); break;
                case 1: made.push_back(Make<Marked<100>>(mark)); break;
                case 2: made.push_back(Make<Marked<512 - sizeof(Object) - 8>>(mark)); break;
                case 3: made.push_back(Make<Marked<600>>(mark)); break;
                case 4: made.push_back(Make<Marked<40, 64>>(mark)); break;
            }
        }
    };
    makeRound();
    for (std::size_t i = 0; i < made.size(); i += 2) made[i].object.reset();
    std::erase_if(made, [](const Made& each) { return !each.object; });
    makeRound();

    for (const Made& each : made) {
        EXPECT_TRUE(each.intact(*each.object));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(each.object.get()) % each.alignment, 0u);
    }
}

}  // namespace
}  // namespace engine
