#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, std::int64_t, float, bool, std::string>;

/// What goes with an analytics event, in the order given: `{{"LegLevel", 3}, {"SportId", "RUNNER"}}`.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace engine
