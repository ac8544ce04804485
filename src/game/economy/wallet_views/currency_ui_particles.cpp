/*
 * Pays a reward as a shower of pooled coin images. MoneyExplode puts the whole reward into a Debt,
 * pops the coins up around a projected point and, after that animation, launches them one after
 * another. Each arrival pays an equal share and hands the coin back to the pool. The Debt settles
 * whatever remains when the task ends, so the total does not depend on the animation.
 */
#include "game/economy/wallet_views/currency_ui_particles.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/variables/transforms.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/economy/wallet/debt.h"

namespace game {

void CurrencyUIParticles::Describe(Type<CurrencyUIParticles>& type) {
    type.Field("moneyImageBase", &CurrencyUIParticles::moneyImageBase).Required();
    type.Field("targetTransform", &CurrencyUIParticles::targetTransform);
    type.Field("transform", &CurrencyUIParticles::transform);
    type.Field("camera", &CurrencyUIParticles::camera);
    type.Field("currencyType", &CurrencyUIParticles::currencyType);
    type.Field("useCollectionChecks", &CurrencyUIParticles::useCollectionChecks);
    type.Field("defaultCapacity", &CurrencyUIParticles::defaultCapacity);
    type.Field("maxPoolSize", &CurrencyUIParticles::maxPoolSize);
    type.Field("onRewarded", &CurrencyUIParticles::onRewarded);
    type.Field("radius", &CurrencyUIParticles::radius);
    type.Field("scaleTime", &CurrencyUIParticles::scaleTime);
    type.Field("travelTime", &CurrencyUIParticles::travelTime);
    type.Field("scaleEaseType", &CurrencyUIParticles::scaleEaseType);
    type.Field("travelEAseType", &CurrencyUIParticles::travelEAseType);
    type.Field("totalTimeForSecondStep", &CurrencyUIParticles::totalTimeForSecondStep);
    type.Field("onCoinArrived", &CurrencyUIParticles::onCoinArrived);
}

Ref<BaseCurrency> CurrencyUIParticles::Currency() const {
    return CurrencyController::Instance()->GetCurrency(currencyType);
}

Camera& CurrencyUIParticles::WorldCamera() const {
    return camera ? *camera : *Camera::Main();
}

Task CurrencyUIParticles::MoneyExplode(int reward, int count, Vec3 initialWorldPosition,
                                       std::string targetName, Handler<> onFullyFinished) {
    // A negative reward counts as zero. It then has no coins and pays nothing, but the callback
    // still runs after the pop-up wait.
    reward = std::max(reward, 0);
    Debt debt(Currency(), reward);
    onRewarded.Invoke();

    // A small reward has one coin for each unit.
    if (count <= 0 || count > reward) count = reward;
    // Here count lies between 0 and reward, so each coin is worth at least one unit.
    std::vector<Image> coins(count);
    for (Image& coin : coins) coin = PopUp(initialWorldPosition);
    co_await RealSeconds(scaleTime);

    std::vector<Tween> flights;
    for (int i = 0; i < count; ++i) {
        Transform& coin = coins[i]->GetTransform();
        // Spreads the departures evenly: with 1.5 seconds and 30 coins they are 0.05 seconds
        // apart, and the coin at index 10 leaves after 0.5.
        const float delay = totalTimeForSecondStep / static_cast<float>(count) * static_cast<float>(i);
        // The first coin shrinks during its whole flight. The others start shrinking only when
        // about nine tenths of theirs is over, at 0.27 of 0.3 seconds.
        tween::Scale(coin, Vec3(0), travelTime)
            .SetEase(Ease::Linear)
            .SetDelay(i > 0 ? delay + travelTime / 1.1f : 0);
        flights.push_back(Transforms::MoveTo(targetName, coin, travelTime, delay, travelEAseType));
    }
    // The part that does not divide evenly is paid up front: 100 over 30 coins gives 10 now and 3
    // for each arrival. The condition avoids a division by zero.
    if (count > 0) debt.Pay(reward % count);

    for (int i = 0; i < count; ++i) {
        // The flights last equally long and leave in index order, so waiting for them in that
        // order follows the arrivals.
        co_await flights[i];
        debt.Pay(reward / count);
        Pool().Release(coins[i]);
        onCoinArrived.Invoke();
    }
    // Runs only after the last arrival; a task that is cut short pays the rest but never gets
    // here.
    onFullyFinished();
}

CurrencyUIParticles::Image CurrencyUIParticles::PopUp(Vec3 around) {
    const Image coin = Pool().Get();
    // The scatter is applied in the world, along x and y, before the projection to the screen.
    const Vec3 point = around + Vec3(_scatter.InsideUnitCircle() * radius, 0);
    coin->GetTransform().SetPosition({Vec2(WorldCamera().WorldToScreenPoint(point)), 0});
    tween::Scale(coin->GetTransform(), Vec3(1), scaleTime).From(Vec3(0)).SetEase(scaleEaseType);
    return coin;
}

ObjectPool<CurrencyUIParticles::Image>& CurrencyUIParticles::Pool() {
    if (_pool) return *_pool;
    // Built on first use. The sizes are read once here, whereas the template and the parent are
    // read for each new coin.
    return _pool.emplace(ObjectPool<Image>::Options{
        .create =
            [this] { return Instantiate(moneyImageBase, targetTransform ? targetTransform : transform); },
        .onGet = [](Image& coin) { coin->SetActive(true); },
        .onRelease =
            [](Image& coin) {
                // Except for the first coin, the shrinking outlasts the flight, and it must not go
                // on scaling a coin that has been handed out again.
                tween::Kill(*coin);
                coin->SetActive(false);
            },
        .onDestroy = [](Image& coin) { coin->Destroy(); },
        .collectionCheck = useCollectionChecks,
        .defaultCapacity = defaultCapacity,
        .maxSize = maxPoolSize});
}

}  // namespace game
