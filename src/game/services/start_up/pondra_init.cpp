/*
 * Starts the kit and passes its ready signal on through `onReady`, dropping the subscription at
 * the first signal or on destruction, whichever comes first.
 */
#include "game/services/start_up/pondra_init.h"

#include "engine/kit/publisher_kit.h"

namespace game {

void PondraInit::Describe(Type<PondraInit>& type) {
    type.Field("onReady", &PondraInit::onReady);
}

void PondraInit::OnStart() {
    // Subscribed before SetUp, so that a signal raised during set-up is not missed.
    Kit().remoteValuesReady.Add({this, &PondraInit::Ready});
    Kit().SetUp();
}

void PondraInit::OnDestroy() {
    Kit().remoteValuesReady.Remove({this, &PondraInit::Ready});
}

void PondraInit::Ready() {
    Kit().remoteValuesReady.Remove({this, &PondraInit::Ready});
    onReady.Invoke();
}

}  // namespace game
