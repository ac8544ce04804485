/*
 * Runs one input through three parsers and reparses whatever JSON the codec writes back.
 */
#include "fuzz_target.h"
#include "game/core/json/json_codec.h"
#include "game/core/json/text_values.h"
#include "game/running/checkpoints/check_point_reach_info.h"

using namespace game;

void Fuzz(std::string_view input) {
    CheckPointReachInfo::FromJson(input);
    if (const auto moment = Timestamp::Parse(input)) moment->Text();

    std::string written;
    try {
        written = JsonValue::Parse(input).Text().value();
    } catch (const SerializationError&) {
        return;
    }
    // Outside the try, so a SerializationError here escapes Fuzz.
    JsonValue::Parse(written);
}
