/*
 * Carries out adding, spending and collecting, writing the stored amounts first and raising the
 * matching event afterwards. Both forms of Add ask a validation hook and then meet in Credit,
 * which raises the balance and the lifetime total together, while spending touches the balance
 * alone. Stamina uses that hook to stop at its maximum. Emit is an ordinary Add preceded by a
 * burst of particles.
 */
#include "game/economy/wallet/base_currency.h"

#include "engine/graphics/particles/particle_system.h"
#include "game/core/pools/object_pooler.h"

namespace game {

void BaseCurrency::Describe(Type<BaseCurrency>& type) {
    type.Field("OnChanged", &BaseCurrency::OnChanged);
    type.Field("OnPendingChanged", &BaseCurrency::OnPendingChanged);
    type.Field("currentStoreKey", &BaseCurrency::currentStoreKey).Required();
    type.Field("pendingStoreKey", &BaseCurrency::pendingStoreKey).Required();
    type.Field("totalStoreKey", &BaseCurrency::totalStoreKey).Required();
    type.Field("visualCoinValue", &BaseCurrency::visualCoinValue);
    type.Field("maxVisualCoinsQty", &BaseCurrency::maxVisualCoinsQty);
    type.Field("defaultCoins", &BaseCurrency::defaultCoins);
    type.Field("Icon", &BaseCurrency::Icon);
    type.Property("Current", &BaseCurrency::Current);
    type.Property("Pending", &BaseCurrency::Pending);
    type.Property("Total", &BaseCurrency::Total);
}

void BaseCurrency::Add(int amount) {
    if (AddValidation(amount, 1)) Credit(amount);
}

void BaseCurrency::Add(int amount, float multiplier) {
    // An amount of 10 with a multiplier of 1.25 gives 12.5 and credits 13.
    if (AddValidation(amount, multiplier))
        Credit(CeilToInt(std::max(multiplier, 1.0f) * static_cast<float>(amount)));
}

// The sums are made in 64 bits and saturated, so a huge reward cannot wrap to a negative balance.
// Listeners are told once, after both writes.
void BaseCurrency::Credit(int amount) {
    SetCurrent(Saturate(std::int64_t{Current()} + amount));
    SetTotal(Saturate(std::int64_t{Total()} + amount));
    TriggerChangedEvent();
}

bool BaseCurrency::Substract(int amount) {
    if (!SubstractValidation() || Current() < amount) return false;
    SetCurrent(Saturate(std::int64_t{Current()} - amount));
    TriggerChangedEvent();
    return true;
}

void BaseCurrency::AddPending(int amount) {
    if (!AddPendingValidation(amount)) return;
    SetPending(Saturate(std::int64_t{Pending()} + amount));
    OnPendingChanged.Invoke(Pending());
}

// The pending amount has to be added before it is cleared, or the add would read zero.
void BaseCurrency::CollectPending() {
    Add(Pending());
    SetPending(0);
    OnPendingChanged.Invoke(0);
}

int BaseCurrency::GetVisualQty(int amount) const {
    // With the default settings 99 gives no coins, 250 gives 2 and 2000 gives the cap of 15. A
    // coin value of zero turns the spray off and avoids dividing by it.
    return visualCoinValue == 0 ? 0 : std::min(amount / visualCoinValue, maxVisualCoinsQty);
}

void BaseCurrency::Emit(Vec3 worldPoint, int amount) {
    EmitWithParticle(worldPoint, GetVisualQty(amount), "CoinsParticles");
    Add(amount);
}

void BaseCurrency::Emit(Vec2 screenPoint, int amount) {
    EmitWithParticle({screenPoint, 0}, GetVisualQty(amount), "CoinsParticlesUI");
    Add(amount);
}

void BaseCurrency::EmitWithParticle(Vec3 point, int count, std::string_view poolName) {
    const Ref<SceneObject> coins = ObjectPooler::Instance()->GetPooledObject(poolName, point, true);
    // Without a pooled object the spray is skipped, and the callers still add the amount.
    if (coins) coins->GetComponentInChildren<ParticleSystem>()->Emit(count);
}

void Stamina::Describe(Type<Stamina>& type) {
    type.Base<BaseCurrency>();
    type.Field("max", &Stamina::max).Required();
}

// More than a test: when the amount does not fit, it credits the remaining room itself and returns
// false so that Add does not credit again. With a maximum of 100 and a balance of 90, adding 10
// passes, while adding 20 credits 10 here. At the maximum nothing is credited and no event is
// raised.
bool Stamina::AddValidation(int amount, float multiplier) {
    // A multiplier below 1 is credited as 1, so that is what has to fit.
    const int wanted = CeilToInt(static_cast<float>(amount) * std::max(multiplier, 1.0f));
    if (std::int64_t{Current()} + wanted <= max) return true;
    if (Current() < max) Credit(max - Current());
    return false;
}

}  // namespace game
