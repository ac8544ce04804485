/*
 * Turns the time since the player left the gym into a number of payouts, and lets the gym button
 * poll whether those would fill the bag. SaveGymTime stores the start of that span, and every
 * calculation measures from it without changing it.
 */
#include "game/meta/gym/gym_time_reward.h"

#include "game/core/json/text_values.h"
#include "game/meta/gym/gym_bag.h"
#include "game/meta/sports/sports_so.h"

namespace game {

namespace {

constexpr std::string_view LeaveTimeKey = "GYM_OPEN_TIME";

Timestamp Now() {
    return {std::chrono::floor<Timestamp::Ticks>(Time::WallClock())};
}

double SecondsAway() {
    const std::optional<Timestamp> left = Timestamp::Parse(Stored().GetString(LeaveTimeKey));
    return left ? std::max(std::chrono::duration<double>(Now().time - left->time).count(), 0.0) : 0;
}

}  // namespace

void GymTimeReward::Describe(Type<GymTimeReward>& type) {
    type.Field("playerBaseSpeed", &GymTimeReward::playerBaseSpeed);
    type.Field("gymDistanceThreshold", &GymTimeReward::gymDistanceThreshold);
    type.Field("onCalculateReward", &GymTimeReward::onCalculateReward);
}

void GymTimeReward::SaveGymTime() {
    Stored().SetString(LeaveTimeKey, Now().Text());
}

int GymTimeReward::CalculateReward() const {
    const Ref<LegsSO> legs = SportsSO::Instance()->Item(SportsSO::RunnerID)->LegsData;
    const MergeData* worn = legs->Get(legs->LegID());
    // With no leg data the base speed counts alone: by default 220 / (0 + 5) is 44 seconds a
    // payout, so 440 seconds away give 10.
    const float secondsPerPayout = gymDistanceThreshold / ((worn ? worn->Speed : 0) + playerBaseSpeed);

    const int reward = ToInt(SecondsAway() / secondsPerPayout);
    // Listeners hear this on every calculation, including those that BagIsMaxed makes for the
    // button's regular check.
    onCalculateReward.Invoke(reward);
    return reward;
}

bool GymTimeReward::BagIsMaxed() const {
    return GymBag::GemsAfter(CalculateReward()) >= ToInt(GymBag::Capacity());
}

void GymUIButton::Describe(Type<GymUIButton>& type) {
    type.Field("alertIcon", &GymUIButton::alertIcon).Required();
    type.Field("checkInterval", &GymUIButton::checkInterval);
}

void GymUIButton::OnUpdate() {
    _timer += Time::Delta();
    if (_timer < checkInterval) return;
    // Starting from zero means the first check also waits a full interval.
    _timer = 0;
    alertIcon->SetActive(GymTimeReward::Instance()->BagIsMaxed());
}

}  // namespace game
