/*
 * Pays a reward through a burst of pooled coins. MoneySplode starts Burst as a task, which pops
 * the coins out, sends them off one after another and then waits for each landing to pay its
 * share. The debt lives as long as the task and tracks what is still owed, so the payment does not
 * hang on the animation. Each burst keeps its reward and coins in its own locals; bursts under way
 * together share the pool, the wallet's transform and the currency.
 */
#include "game/ui/coins/money_poof_pool.h"

#include "engine/tween/tweens.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/economy/wallet/debt.h"

namespace game {
namespace {

/// How far into the pop-out the first coin sets off.
constexpr float FlightStart = 0.25f;

}  // namespace

void MoneyPoofPool::Describe(Type<MoneyPoofPool>& type) {
    type.Field("moneyImageBase", &MoneyPoofPool::moneyImageBase).Required();
    type.Field("targetTransform", &MoneyPoofPool::targetTransform);
    type.Field("currencyType", &MoneyPoofPool::currencyType);
    type.Field("useCollectionChecks", &MoneyPoofPool::useCollectionChecks);
    type.Field("defaultCapacity", &MoneyPoofPool::defaultCapacity);
    type.Field("maxPoolSize", &MoneyPoofPool::maxPoolSize);
    type.Field("onRewarded", &MoneyPoofPool::onRewarded);
    type.Field("onCoinLanded", &MoneyPoofPool::onCoinLanded);
    type.Field("useUpdate", &MoneyPoofPool::useUpdate);
    type.Field("_reward", &MoneyPoofPool::_reward);
    type.Field("radius", &MoneyPoofPool::radius);
    type.Field("debugCount", &MoneyPoofPool::debugCount);
    type.Field("scaleTime", &MoneyPoofPool::scaleTime);
    type.Field("travelTime", &MoneyPoofPool::travelTime);
    type.Field("scaleEaseType", &MoneyPoofPool::scaleEaseType);
    type.Field("travelEAseType", &MoneyPoofPool::travelEAseType);
    type.Field("totalTimeForSecondStep", &MoneyPoofPool::totalTimeForSecondStep);
    type.Field("uiWalletTransformCache", &MoneyPoofPool::uiWalletTransformCache);
    type.Method("SetReward", &MoneyPoofPool::SetReward);
    type.Method("RepopulateWalletUI", &MoneyPoofPool::RepopulateWalletUI);
}

void MoneyPoofPool::OnCreate() {
    if (!targetTransform) targetTransform = GetComponent<RectTransform>();
    RepopulateWalletUI();
}

void MoneyPoofPool::RepopulateWalletUI() {
    // A wallet that is not found leaves the cache empty, so the next OnEnable or burst looks
    // again. A transform given by content is kept.
    if (!uiWalletTransformCache) {
        if (const Ref<SceneObject> wallet = FindWithTag(tags::Wallet))
            uiWalletTransformCache = wallet->GetTransform();
    }
    if (!_currencyCache) _currencyCache = CurrencyController::Instance()->GetCurrency(currencyType);
}

ObjectPool<Ref<Image>>& MoneyPoofPool::Pool() {
    // Built at first use, when content has set the sizes and checks. Changing those fields
    // afterwards does not affect the pool.
    if (_pool) return *_pool;
    return _pool.emplace(ObjectPool<Ref<Image>>::Options{
        .create = [this] { return Instantiate(moneyImageBase, targetTransform->GetTransform()); },
        .onGet = [](Ref<Image> coin) { coin->GetObject().SetActive(true); },
        .onRelease = [](Ref<Image> coin) { coin->GetObject().SetActive(false); },
        .onDestroy = [](Ref<Image> coin) { coin->GetObject().Destroy(); },
        .collectionCheck = useCollectionChecks,
        .defaultCapacity = defaultCapacity.Value(),
        .maxSize = maxPoolSize.Value(),
    });
}

void MoneyPoofPool::MoneySplode(int count, Handler<> callback) {
    Burst(count, std::move(callback)).Start();
}

Task MoneyPoofPool::Burst(int count, Handler<> callback) {
    RepopulateWalletUI();
    // Read once, so SetReward during a burst changes only later bursts. A negative reward counts
    // as 0.
    const int reward = std::max(_reward, 0);
    // Taken on for the whole reward before the first wait, so a burst cut short at any later point
    // still knows what it owes.
    Debt debt(_currencyCache, reward);
    onRewarded.Invoke();
    // No coin may be worth less than 1. A reward of 107 with 50 coins gives a share of 2 and
    // leaves 7 over; a reward of 20 gives 20 coins of 1. A count of 0 or less also means one coin
    // per unit, and a reward of 0 means no coins.
    if (count <= 0 || reward < count) count = reward;
    const int share = count > 0 ? reward / count : 0;

    std::vector<Ref<Image>> coins(count);
    for (Ref<Image>& coin : coins) coin = PopOut();
    // With a `scaleTime` of 0.3 this is 0.075 seconds, in real time whatever `useUpdate` says.
    co_await RealSeconds(scaleTime.Value() * FlightStart);

    // Read once for the whole burst: the coins head for this point even if the wallet moves.
    const Vec3 wallet = uiWalletTransformCache->Position();
    // What the division left over is paid now, so that equal shares at the landings add up to the
    // exact reward.
    debt.Pay(reward - count * share);
    std::vector<Tween> flights;
    for (const Ref<Image> coin : coins) {
        // The number of flights so far is this coin's index. For 50 coins over 1.5 seconds the
        // delays run 0, 0.03 and so on to 1.47, so with a `travelTime` of 0.3 the last lands after
        // 1.77.
        const float delay = totalTimeForSecondStep.Value() * static_cast<float>(flights.size()) / count;
        Transform& transform = coin->GetTransform();
        // Shares the flight's delay and length, so the coin shrinks to nothing just as it arrives.
        tween::Scale(transform, Vec3(0), travelTime.Value())
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .Unscaled(useUpdate);
        flights.push_back(tween::Move(transform, wallet, travelTime.Value())
                              .SetEase(travelEAseType.Value())
                              .SetDelay(delay)
                              .Unscaled(useUpdate));
    }
    // They land in the order in which they set off.
    for (std::size_t i = 0; i < coins.size(); ++i) {
        co_await flights[i];
        // Paid before the event, so that its listeners find this share already counted.
        debt.Pay(share);
        onCoinLanded.Invoke();
        // Stops what still animates the coin before it returns to the pool, or a leftover tween
        // could act on its next use.
        if (coins[i]) tween::Kill(coins[i]->GetObject());
        Pool().Release(coins[i]);
    }
    // Also runs when there were no coins, but not when the burst is cut short.
    callback();
}

Ref<Image> MoneyPoofPool::PopOut() {
    const Ref<Image> coin = Pool().Get();
    const Vec2 reach = Screen::Size() / Screen::Scale() / 2.0f;
    // Half the screen in canvas units limits the random point: 1080 by 1920 pixels at scale 2
    // allow 270 across and 480 up or down, so (390, 0) becomes (270, 0).
    const Vec2 point = glm::clamp(Random().InsideUnitCircle() * radius.Value(), -reach, reach);
    Transform& transform = coin->GetTransform();
    const auto animate = [this](const Tween& motion) {
        motion.SetEase(scaleEaseType.Value()).Unscaled(useUpdate);
    };
    // Both tweens start from zero explicitly, because a reused coin comes back shrunk and at the
    // wallet.
    animate(tween::LocalMove(transform, Vec3(point, 0), scaleTime.Value()).From(Vec3(0)));
    animate(tween::Scale(transform, Vec3(1), scaleTime.Value()).From(Vec3(0)));
    return coin;
}

}  // namespace game
