#pragma once

#include <string_view>

#include "engine/kit/analytics_parameters.h"

namespace engine {

class PublisherKit;

/// Takes the game's own analytics events to the kit's custom channel, or without a kit nowhere. It is made
/// on the main thread; any thread may then send through it for as long as the runtime's devices last.
class AnalyticsEventService {
public:
    AnalyticsEventService();

    void Send(std::string_view name, const AnalyticsParameters& parameters) const;

private:
    PublisherKit* _kit;
};

}  // namespace engine
