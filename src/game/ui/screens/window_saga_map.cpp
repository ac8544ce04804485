/*
 * Shows the map's interface and reports its opening and the paid cups through designer events.
 * RewardCups leaves the payout to the coin pool and passes on its end.
 */
#include "game/ui/screens/window_saga_map.h"

namespace game {

void WindowSagaMap::Describe(Type<WindowSagaMap>& type) {
    type.Base<WindowBase>();
    type.Field("onWindowOpen", &WindowSagaMap::onWindowOpen);
    type.Field("onWindowClosed", &WindowSagaMap::onWindowClosed);
    type.Field("fadeDuration", &WindowSagaMap::fadeDuration);
    type.Field("moneyPoofPool", &WindowSagaMap::moneyPoofPool);
    type.Field("onCupsRewarded", &WindowSagaMap::onCupsRewarded);
    type.Method("RewardCups", &WindowSagaMap::RewardCups);
}

void WindowSagaMap::Open() {
    WindowBase::Open();
    onWindowOpen.Invoke();
}

void WindowSagaMap::RewardCups() {
    // With no pool or nothing to pay the event is raised within this call, so its listeners must
    // be in place beforehand.
    if (!moneyPoofPool || !moneyPoofPool->RewardNonZero()) return onCupsRewarded.Invoke();
    moneyPoofPool->MoneySplode({this, [this] { onCupsRewarded.Invoke(); }});
}

}  // namespace game
