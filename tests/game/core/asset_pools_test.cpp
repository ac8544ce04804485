/*
 * Checks a pool of particle effects that is itself a loaded asset: how it fills, lends and takes
 * back its members, how it is emptied, and what it needs to make new ones. The scene's tester
 * object uses the same pool, so a test can load the scene and then watch the effects through the
 * asset.
 */
#include "game/core/asset_pools/particle_pool_so.h"
#include "support/game_test.h"

namespace game {
namespace {

class AssetPools : public GameTest {
protected:
    // Each call reaches the same pool, which is how the tests see what the scene did with it.
    // Being static, it can be called from a lambda without captures.
    static Ref<ParticlePoolSO> Sparks() { return Resources::Load<ParticlePoolSO>("Pools/Sparks"); }
};

TEST_F(AssetPools, APrewarmedPoolHandsOutTheLastReturnedFirstThenMakesMore) {
    Scenes::LoadNow("AssetPools");
    const auto pool = Sparks();
    // Keeps the scene's own user of the pool from taking members while they are counted.
    FindObject("Tester")->SetActive(false);
    pool->Prewarm(3);
    // The second call logs a message and adds nothing, so the count stays at 3, not 6.
    pool->Prewarm(3);
    EXPECT_THAT(logged, testing::Contains("Pool Sparks has already been prewarmed."));
    ASSERT_EQ(pool->Available.size(), 3u);
    const Ref<ParticleSystem> last = pool->Available.top();

    const auto first = pool->Request();
    EXPECT_EQ(first, last);
    EXPECT_TRUE(first->GetObject().ActiveSelf());
    // With one already lent, two are left for three requests; the pool makes the missing one
    // instead of failing.
    pool->Request(3);
    EXPECT_TRUE(pool->Available.empty()) << "the fourth was made";
    EXPECT_EQ(first->GetObject().Name(), "ParticleSystem");

    // Moved away from the pool's root to show that returning an effect puts it back there as well
    // as hiding it.
    first->GetTransform().SetParent(nullptr);
    pool->Return(first);
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), pool->PoolRoot());
    EXPECT_EQ(pool->PoolRoot()->GetObject().Name(), "Sparks");
    EXPECT_EQ(pool->Request(), first);
}

TEST_F(AssetPools, DisablingThePoolDestroysItsRootAndMembersAndItMayBePrewarmedAgain) {
    const auto pool = Sparks();
    pool->Prewarm(2);
    // Taken before the pool is disabled, because it forgets its root then; the references turn
    // false once their objects are destroyed.
    const Ref<SceneObject> root = pool->PoolRoot()->GetObject();
    const Ref<SceneObject> member = pool->Available.top()->GetObject();
    pool->OnDisable();
    Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(member);
    EXPECT_FALSE(pool->HasBeenPrewarmed());
    pool->Prewarm(2);
    EXPECT_EQ(pool->Available.size(), 2u);
    EXPECT_TRUE(pool->PoolRoot());
}

TEST_F(AssetPools, ThePoolTakesOnlyItsOwnKindOfFactoryAndCannotMakeWithout) {
    AddFile("resources/Pools/Other.yaml", "ParticlePoolSO: {}");
    const auto pool = Resources::Load<ParticlePoolSO>("Pools/Other");
    // The failed request leaves the pool usable: once it has a factory, the same call succeeds.
    EXPECT_THROW(pool->Request(), std::logic_error);
    pool->SetFactory(
        Ref<IFactory<Ref<ParticleSystem>>>(Resources::Load<ParticleFactorySO>("Pools/SparkFactory").Get()));
    EXPECT_TRUE(pool->Request());
    pool->SetFactory(nullptr);
    EXPECT_FALSE(pool->Factory());
}

TEST_F(AssetPools, TheTesterPlaysTenEffectsAndReturnsEachOnceItHasPlayedOut) {
    Scenes::LoadNow("AssetPools");
    Step();
    const auto root = Sparks()->PoolRoot();
    EXPECT_EQ(root->GetObject().ChildCount(), 10);
    for (const auto& child : root->GetObject().Children()) {
        EXPECT_TRUE(child->ActiveSelf());
        EXPECT_LE(glm::length(child->GetTransform().Position()), 5);
    }
    Play(0.5f);
    const auto lingering = root->GetObject().Child(3).GetComponent<ParticleSystem>();
    // A late particle makes this effect outlast the other nine. At 1.2 s they are back and this
    // one is still out, so an effect returns when its last particle has gone, not after a set
    // time.
    lingering->Emit(1);
    Play(0.7f);
    EXPECT_EQ(Sparks()->Available.size(), 9u) << "the spark that still flies holds its effect back";
    EXPECT_TRUE(lingering->GetObject().ActiveSelf());
    EXPECT_TRUE(PlayUntil([] { return Sparks()->Available.size() == 10; }, 3));
    // Returned effects stay under the root, hidden and ready to be lent again.
    for (const auto& child : root->GetObject().Children()) EXPECT_FALSE(child->ActiveSelf());
}

}  // namespace
}  // namespace game
