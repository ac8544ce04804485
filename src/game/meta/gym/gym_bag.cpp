/*
 * Keeps the bag's gem count in the stored settings and makes the scene follow it. Payouts enter
 * through TryTake(), which refuses them when the bag is full and otherwise stores them up to the
 * capacity; AddGem() adds a flying gem to that, AddGemsForced() does not. A press hands the whole
 * count on and sets it to zero. Count, capacity and fill are read afresh on each call, so a change
 * to any of them shows only after RefreshCount() and RefreshFill().
 */
#include "game/meta/gym/gym_bag.h"

#include "engine/animation/animator.h"
#include "engine/tasks/on_exit.h"
#include "engine/text/format.h"
#include "engine/tween/tweens.h"
#include "game/core/pools/object_pooler.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/meta/gym/gym_events.h"
#include "game/meta/gym/gym_gameplay_window.h"
#include "game/meta/gym/gym_time_reward.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/windows/window_manager.h"

namespace game {

namespace {

// Saved games hold the count under this key. Under another one, a saved bag would look new and get
// the welcome gems again.
constexpr std::string_view GemsKey = "GymBagGems";
constexpr int WelcomeGems = 3;
constexpr std::string_view GemPool = "GymUIGem";
constexpr int PooledGems = 10;
constexpr int MostCoins = 20;
constexpr float OpensAtFill = 0.5f;
constexpr float FlightSeconds = 0.5f;
constexpr float FlightHeight = 0.7f;

Ref<UpgradeData> CapacityUpgrade() {
    return IdleUpgradesData::Instance()->GetUpgrade<GymBagUpgrade>();
}

Ref<UpgradeData> AmountUpgrade() {
    return IdleUpgradesData::Instance()->GetUpgrade<GymTimingUpgrade>();
}

// The check comes first so that a count already above the capacity is not cut down to it.
// Otherwise the sum is capped: with 8 gems, 2 per payout and a capacity of 10, three payouts make
// 14, and 10 are stored.
void StorePayouts(int payouts) {
    if (GymBag::IsMax()) return;
    Stored().SetInt(GemsKey, std::min(ToInt(GymBag::Capacity()), Saturate(GymBag::GemsAfter(payouts))));
}

}  // namespace

void BagDataSO::Describe(Type<BagDataSO>& type) {
    type.Field("Materials", &BagDataSO::Materials).Required();
}

Ref<Material> BagDataSO::GetMaterialOfLevel(int level) const {
    // Level 1 is entry 0. With three materials, level 5 is clamped to 3 and gives entry 2, and
    // level 0 gives entry 0.
    return Materials.at(Clamp(level, 1, static_cast<int>(Materials.size())) - 1);
}

void GymBag::Describe(Type<GymBag>& type) {
    type.Field("onGemGenerated", &GymBag::onGemGenerated);
    type.Field("onGemAdded", &GymBag::onGemAdded);
    type.Field("onClick", &GymBag::onClick);
    type.Field("onBagLevelIncreased", &GymBag::onBagLevelIncreased);
    type.Field("onCollectGems", &GymBag::onCollectGems);
    type.Field("onFillPercentageChanges", &GymBag::onFillPercentageChanges);
    type.Field("bagData", &GymBag::bagData).Required();
    type.Field("bagRenderer", &GymBag::bagRenderer).Required();
    type.Field("bagAnimator", &GymBag::bagAnimator).Required();
    type.Field("poofEffect", &GymBag::poofEffect).Required();
    type.Field("gemObjects", &GymBag::gemObjects);
    type.Field("gemsTemplate", &GymBag::gemsTemplate).Required();
    type.Field("gemsParent", &GymBag::gemsParent);
    type.Field("startPosition", &GymBag::startPosition).Required();
    type.Field("bagPosition", &GymBag::bagPosition).Required();
    type.Field("walletTransform", &GymBag::walletTransform);
    type.Field("currentCountText", &GymBag::currentCountText).Required();
    type.Field("currentGemEarningText", &GymBag::currentGemEarningText).Required();
    type.Method("AddGem", &GymBag::AddGem);
    type.Method("AddGemsForced", &GymBag::AddGemsForced);
    type.Method("OnPlayerSpawn", &GymBag::OnPlayerSpawn);
}

int GymBag::Gems() {
    return Stored().GetInt(GemsKey);
}

// Counts in 64 bits, as many payouts times the gems of each could overflow an int. StorePayouts()
// brings the sum back into range.
std::int64_t GymBag::GemsAfter(int payouts) {
    return Gems() + std::int64_t{payouts} * ToInt(AmountUpgrade()->GetInterval());
}

float GymBag::Capacity() {
    return CapacityUpgrade()->GetInterval();
}

void GymBag::OnCreate() {
    CapacityUpgrade()->onLevelIncreased.AddListener({this, &GymBag::OnLevelIncreased});
    AmountUpgrade()->onLevelIncreased.AddListener({this, &GymBag::OnGemsAmountLevelIncreased});
    _gymWindow = WindowManager::GetWindow<GymGameplayWindow>();
    // Taken at creation, not at start: a press can reach the bag in the frame before its start.
    sliderEventListener = _gymWindow->sliderEventListener;
    // Hidden until OnPlayerSpawn() has paid for the time away.
    currentCountText->GetObject().SetActive(false);
}

void GymBag::OnStart() {
    ObjectPooler::Instance()->AddPoolItem(gemsTemplate, PooledGems, GemPool);
    ShowMaterial();
    OnGemsAmountLevelIncreased();
    // Tests for the key and not for zero: a bag emptied by a tap stores 0 and must not get the
    // welcome gems again.
    if (!Stored().HasKey(GemsKey)) Stored().SetInt(GemsKey, WelcomeGems);
    RefreshCount();
    RefreshFill();
    _defaultScale = GetTransform().LocalScale();
}

void GymBag::OnDestroy() {
    CapacityUpgrade()->onLevelIncreased.RemoveListener({this, &GymBag::OnLevelIncreased});
    AmountUpgrade()->onLevelIncreased.RemoveListener({this, &GymBag::OnGemsAmountLevelIncreased});
}

// A full bag stores nothing and puts the slider to rest, until a tap or a capacity upgrade wakes
// it. Otherwise the listeners of onGemGenerated run before the payout is stored, and still see the
// old count.
bool GymBag::TryTake(int payouts) {
    if (IsMax()) {
        sliderEventListener->SetEnabled(false);
        return false;
    }
    onGemGenerated.Invoke();
    StorePayouts(payouts);
    RefreshFill();
    return true;
}

void GymBag::AddGem() {
    if (!TryTake(1)) return;
    // The window shows the new count at once, while the bag's own text waits for the gem to land
    // in FlyGem().
    _gymWindow->UpdateGemsCount(Gems());
    EventManager::Instance()->RaiseEvent(events::OnGymBagGenerateGem);
    FlyGem().Start();
}

void GymBag::AddGemsForced(int payouts) {
    if (TryTake(payouts)) RefreshCount();
}

Task GymBag::OnPlayerSpawn() {
    // Counted now and paid in any case, since leaving stores a new time. The time away is used up
    // together with the payment, so that a game that is killed in the gym does not pay it again.
    int owed = GymTimeReward::Instance()->CalculateReward();
    // Runs however the task ends. If it is dropped during the wait, the debt is still open and is
    // stored here without touching the scene. After the normal payment it is 0, and just the time
    // is saved.
    const OnExit settle([&owed] {
        if (owed > 0) StorePayouts(owed);
        GymTimeReward::SaveGymTime();
    });
    co_await Seconds(1);
    AddGemsForced(std::exchange(owed, 0));
    currentCountText->GetObject().SetActive(true);
}

Task GymBag::FlyGem() {
    const Ref<SceneObject> gem = ObjectPooler::Instance()->GetPooledObject(GemPool, true);
    Transform& flight = gem->GetTransform();
    // A pooled gem can come back as its last flight left it, so all of its placement is set anew.
    // The scale is local and has to follow the parent.
    flight.SetParent(gemsParent);
    flight.SetPosition(startPosition->Position());
    flight.SetRotation(NoRotation);
    flight.SetLocalScale(gemsTemplate->GetTransform().LocalScale());
    // Not awaited, so that the bag reacts while the gem is still in the air.
    Swallow().Start();

    co_await tween::Jump(flight, bagPosition->Position(), FlightHeight, FlightSeconds);
    onGemAdded.Invoke();
    gem->SetActive(false);
    RefreshCount();
}

Task GymBag::Swallow() {
    // The payout is already stored, so this is the fill with the new gem. With a capacity of 10,
    // going from 4 to 5 gems gives 0.5 and the bag pulses; below that it gets its trigger 0.25
    // seconds into the flight.
    if (FillPercentage() < OpensAtFill) {
        co_await Seconds(FlightSeconds / 2);
        bagAnimator->SetTrigger("Eat");
    } else {
        // A pulse from the gem before may still be running. Starting from its half-way scale could
        // leave the bag at the wrong size.
        tween::Kill(GetTransform());
        GetTransform().SetLocalScale(_defaultScale);
        tween::PunchScale(GetTransform(), _defaultScale * 0.1f, 0.4f);
    }
}

void GymBag::OnPress() {
    onClick.Invoke();
    const int gems = Gems();
    if (gems <= 0) return;

    sliderEventListener->SetEnabled(true);
    EventManager::Instance()->RaiseEvent(events::OnGymBagIsPressed);
    poofEffect->SetReward(gems);
    // The reward is the full count, but the number passed here stops at 20: for 50 gems it is 20.
    poofEffect->MoneySplode(std::min(gems, MostCoins), {});
    onCollectGems.Invoke(gems);
    // Cleared after the listeners have run, so they can still read the full count from Gems().
    Stored().SetInt(GemsKey, 0);
    RefreshCount();
    RefreshFill();
}

void GymBag::OnLevelIncreased() {
    // More capacity can make room again. If the bag is still full, the next payout turns the
    // slider off once more.
    sliderEventListener->SetEnabled(true);
    poofEffect->SetReward(ToInt(Capacity()));
    ShowMaterial();
    RefreshCount();
    onBagLevelIncreased.Invoke();
    Reappear().Start();
}

Task GymBag::Reappear() {
    bagAnimator->GetObject().SetActive(false);
    co_await Seconds(0.1f);
    bagAnimator->GetObject().SetActive(true);
    co_await Seconds(0.5f);
    // The fill changes though the gems do not: 10 gems are a full bag at a capacity of 10 and half
    // a bag at 20. This drives the animator, so it waits until the bag has been back for half a
    // second.
    RefreshFill();
}

void GymBag::OnGemsAmountLevelIncreased() {
    currentGemEarningText->SetText(Format("+{0}", AmountUpgrade()->GetInterval()));
}

void GymBag::ShowMaterial() {
    bagRenderer->SetSharedMaterial(bagData->GetMaterialOfLevel(CapacityUpgrade()->CurrentLevelDisplay()));
}

void GymBag::RefreshFill() {
    const float fill = FillPercentage();
    onFillPercentageChanges.Invoke(fill);

    // With 10 gem objects and a fill of 0.3, the countdown starts at 3: the first three are shown
    // and the rest hidden.
    int shown = RoundToInt(static_cast<float>(gemObjects.size()) * fill);
    for (const Ref<SceneObject> gem : gemObjects) gem->SetActive(shown-- > 0);

    const bool open = fill >= OpensAtFill;
    // The flag still holds the state of the last refresh, so the trigger fires on the change from
    // closed to open and not again with each gem.
    if (open && !bagAnimator->GetBool("Open")) bagAnimator->SetTrigger("AnimOpen");
    bagAnimator->SetBool("Open", open);
}

void GymBag::RefreshCount() {
    _gymWindow->UpdateGemsCount(Gems());
    currentCountText->SetText(
        Format(IsMax() ? "MAX\n<size=20>{0}/{1}</size>" : "{0}/{1}", Gems(), Capacity()));
}

}  // namespace game
