#pragma once

#include "game/core/singletons/lazy_singleton.h"
#include "game/economy/wallet_views/currency_ui_particles.h"

namespace game {

/// The `Transforms` anchor on the cash pill of the top bar.
inline constexpr std::string_view CashAnchorName = "MainGamePlay-Cash Image";

/// Pays rewards by flying coins, with one entry for each currency that it can show. What is still in
/// the air when the scene goes or the game quits is credited then.
class CurrencyUIParticlesManager final : public LazySingleton<CurrencyUIParticlesManager> {
public:
    static void Describe(Type<CurrencyUIParticlesManager>& type);

    void MoneyExplode(const BaseCurrency& currency, int reward, int count, Vec3 initialWorldPosition,
                      std::string_view targetName, Handler<> onFullyFinished = {});
    void MoneyExplodeCenterScreen(const BaseCurrency& currency, int reward, int count,
                                  std::string_view targetName, Handler<> onFullyFinished = {});
    /// From the offer of the last power-up, or from the middle of the screen when that had none.
    void MoneyExplodeFromCurrentPowerUp(const BaseCurrency& currency, int reward, int count,
                                        std::string_view targetName, Handler<> onFullyFinished = {});

private:
    /// Throws when there is none.
    CurrencyUIParticles& EntryOf(const BaseCurrency& currency) const;

    std::vector<std::unique_ptr<CurrencyUIParticles>> currencyUIParticles;
    Ref<Transform> centerScreenSpawnPosition;
};

}  // namespace game
