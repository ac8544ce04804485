/*
 * Checks a pool with room for one item by writing its get, release and destroy calls into one
 * string, so that their order is compared too.
 */
#include "engine/scene/object_pool.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(ObjectPool, ReusesWhatFitsAndDestroysTheRest) {
    int made = 0;
    std::string calls;
    const auto note = [&](const char* call) {
        return [&calls, call](int& item) { calls += call + std::to_string(item); };
    };
    ObjectPool<int> pool({.create = [&] { return ++made; },
                          .onGet = note(" get"),
                          .onRelease = note(" release"),
                          .onDestroy = note(" destroy"),
                          .maxSize = 1});
    const int first = pool.Get();
    const int second = pool.Get();
    pool.Release(first);
    EXPECT_THROW(pool.Release(first), std::logic_error);
    // Item 1 fills the pool, so 2 is released and then destroyed.
    pool.Release(second);
    // Get finds 1 waiting, so nothing new is made.
    pool.Release(pool.Get());
    pool.Clear();
    EXPECT_EQ(calls, " get1 get2 release1 release2 destroy2 get1 release1 destroy1");
}

}  // namespace
}  // namespace engine
