#pragma once

#include <string_view>

namespace game {

/// What the gym announces on the event bus.
namespace events {

/// A payout has gone into the bag.
inline constexpr std::string_view OnGymBagGenerateGem = "Gym/OnGymBagGenerateGem";
/// The bag has been emptied into the wallet.
inline constexpr std::string_view OnGymBagIsPressed = "Gym/OnGymBagIsPressed";

}  // namespace events

}  // namespace game
