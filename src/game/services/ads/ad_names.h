// The kinds of ad and their placements. A placement travels to the kit as its value's name.
#pragma once

namespace game {

enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

enum class RewardedVideoName {
    DefaultRewardedVideo,
    Skip_Level,
    bagCapacityUpgrade,
    Free_Money,
    Outfit_Unlock,
    canonPowerUp,
    legPowerUp,
    autoMergePowerup,
    autoclicker,
    cashBag,
    gemBag,
    outfit,
    earningUpgrade,
    checkPoint_Reward,
    race_Reward,
};

enum class AdPlacement {
    DefaultBanner,
    Coins_Collected,
    merge,
    Chekpoint_collectbutton,
    gym_upgrade,
    canonPowerUp,
    legPowerUp,
    autoMergePowerup,
    autoclicker,
    cashBag,
    gemBag,
    outfit,
    raceReward,
};

}  // namespace game
