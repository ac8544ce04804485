/*
 * Reads a stored run record from JSON and names its checkpoint for display. Text that cannot be
 * read costs a warning and yields no record, so the caller has to handle an empty result.
 */
#include "game/running/checkpoints/check_point_reach_info.h"

#include "engine/text/format.h"
#include "game/core/json/json_codec.h"

namespace game {

std::optional<CheckPointReachInfo> CheckPointReachInfo::FromJson(std::string_view json) {
    try {
        // The codec refuses a number that no finite float can hold.
        return JsonCodec::DeserializeObject<std::optional<CheckPointReachInfo>>(json);
    } catch (const SerializationError& error) {
        Log::Warning(fmt::format("The stored run cannot be read, so a new one begins: {}", error.what()));
        return std::nullopt;
    }
}

std::string CheckPointReachInfo::CheckPointName() const {
    // Up to and including 1 the singular is used: 1 gives "1 Mile", 3 gives "3 Miles".
    return Format(CheckpointDistanceInMiles <= 1 ? "{0} Mile" : "{0} Miles", CheckpointDistanceInMiles);
}

}  // namespace game
