/*
 * Checks that encoded player data survives another decode and encode unchanged.
 */
#include "fuzz_target.h"
#include "game/core/saving/player_data.h"

void Fuzz(std::string_view input) {
    std::string saved;
    try {
        saved = game::PlayerData::Decode(input).Encode();
    } catch (const std::runtime_error&) {
        return;
    }
    // Compares with saved, not input, so accepted input may differ from its encoding.
    Require(game::PlayerData::Decode(saved).Encode() == saved);
}
