/*
 * Supplies the behaviour of the kit with nothing to offer and picks the kit that `Kit()` returns.
 * The typed remote getters all pass through `RemoteString` to the virtual `RemoteValue`, so a kit
 * that overrides this one method serves them all.
 */
#include "engine/kit/publisher_kit.h"

#include "engine/kit/kit_config.h"
#include "engine/runtime/runtime.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

RunLocal<PublisherKit> emptyKit;

// `call` is taken by value, so the coroutine itself keeps it alive across the wait.
Task CallNextFrame(std::function<void()> call) {
    co_await NextFrame();
    call();
}

}  // namespace

void PublisherKit::SetUp() {
    // The lambda holds the bare `this`, so the kit has to exist until the next frame.
    CallNextFrame([this] { remoteValuesReady.Invoke(); }).Start();
}

int PublisherKit::RemoteInt(std::string_view key, int fallback) const {
    return KitConfig::ParseInt(RemoteString(key, "")).value_or(fallback);
}

float PublisherKit::RemoteFloat(std::string_view key, float fallback) const {
    return KitConfig::ParseFloat(RemoteString(key, "")).value_or(fallback);
}

bool PublisherKit::RemoteBool(std::string_view key, bool fallback) const {
    return KitConfig::ParseBool(RemoteString(key, "")).value_or(fallback);
}

std::string PublisherKit::RemoteString(std::string_view key, std::string fallback) const {
    return RemoteValue(key).value_or(std::move(fallback));
}

void PublisherKit::RequestAdvertisingId(Handler<AdvertisingId> answer) {
    CallNextFrame([answer] { answer({.error = "this device has no advertising identifier"}); }).Start();
}

PublisherKit& Kit() {
    PublisherKit* kit = Runtime::Current().GetDevices().kit;
    return kit ? *kit : *emptyKit;
}

}  // namespace engine
