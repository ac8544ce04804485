/*
 * Finds the flying coins that belong to a currency and starts their payout as a task. The ways in
 * differ only in where the coins start: the power-up variant uses the offer's position or falls
 * back to the screen centre, and both end in MoneyExplode.
 */
#include "game/economy/wallet_views/currency_ui_particles_manager.h"

#include "engine/graphics/cameras/camera.h"
#include "game/economy/power_ups/power_ups_data.h"
#include "game/economy/wallet/base_currency.h"

namespace game {
namespace {

// How far in front of the camera the centre point lies, in world units.
constexpr float CenterDepth = 10;

}  // namespace

void CurrencyUIParticlesManager::Describe(Type<CurrencyUIParticlesManager>& type) {
    type.Field("currencyUIParticles", &CurrencyUIParticlesManager::currencyUIParticles).Required();
    type.Field("centerScreenSpawnPosition", &CurrencyUIParticlesManager::centerScreenSpawnPosition);
}

void CurrencyUIParticlesManager::MoneyExplode(const BaseCurrency& currency, int reward, int count,
                                              Vec3 initialWorldPosition, std::string_view targetName,
                                              Handler<> onFullyFinished) {
    // The task can outlive this call, so it gets its own string instead of a view of the caller's
    // text.
    EntryOf(currency)
        .MoneyExplode(reward, count, initialWorldPosition, std::string(targetName),
                      std::move(onFullyFinished))
        .Start(*this);
}

void CurrencyUIParticlesManager::MoneyExplodeCenterScreen(const BaseCurrency& currency, int reward, int count,
                                                          std::string_view targetName,
                                                          Handler<> onFullyFinished) {
    // The entry's own camera also projects the point later, so the coins appear around the middle
    // of its view. From (0, 5, -20), looking along +z, the point is (0, 5, -10).
    const Transform& eye = EntryOf(currency).WorldCamera().GetTransform();
    MoneyExplode(currency, reward, count, eye.Position() + eye.Forward() * CenterDepth, targetName,
                 std::move(onFullyFinished));
}

void CurrencyUIParticlesManager::MoneyExplodeFromCurrentPowerUp(const BaseCurrency& currency, int reward,
                                                                int count, std::string_view targetName,
                                                                Handler<> onFullyFinished) {
    const Ref<BoardPowerUpBase> last = PowerUpsData::Instance()->LastPowerUp;
    // Either there was no last power-up or it has no transform; both cases lead to the centre.
    if (const Ref<Transform> offer = last ? last->PowerUpInstanceTransform() : nullptr) {
        MoneyExplode(currency, reward, count, offer->Position(), targetName, std::move(onFullyFinished));
    } else {
        MoneyExplodeCenterScreen(currency, reward, count, targetName, std::move(onFullyFinished));
    }
}

CurrencyUIParticles& CurrencyUIParticlesManager::EntryOf(const BaseCurrency& currency) const {
    for (const auto& entry : currencyUIParticles) {
        // An entry whose currency is not in the wallet is passed over, and the first match wins.
        if (entry->Currency() && entry->Currency()->Kind() == currency.Kind()) return *entry;
    }
    // Thrown before a task or a debt exists, so nothing has been paid at this point.
    throw std::runtime_error(fmt::format("There are no flying coins for {}", currency.Kind()));
}

}  // namespace game
