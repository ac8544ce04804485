/*
 * Looks up the kit once, at construction, and hands it each event, so Send itself needs no runtime
 * access.
 */
#include "engine/kit/analytics_event_service.h"

#include "engine/kit/publisher_kit.h"
#include "engine/runtime/runtime.h"

namespace engine {

AnalyticsEventService::AnalyticsEventService() : _kit(Runtime::Current().GetDevices().kit) {}

void AnalyticsEventService::Send(std::string_view name, const AnalyticsParameters& parameters) const {
    if (_kit) _kit->LogCustomEvent(name, parameters);
}

}  // namespace engine
