#pragma once

#include "engine/script/script.h"
#include "game/meta/sports/sports_so.h"

namespace game {

/// Whether the sport with this ID is the current one.
class ConditionCheckSport final : public Condition {
public:
    static void Describe(Type<ConditionCheckSport>& type) {
        type.Alias("SportIs");
        type.Field("sport", &ConditionCheckSport::sport).Main().Required();
    }

    bool Run(const ScriptArgs&) override { return CurrentSport().ID == sport; }

private:
    std::string sport;
};

/// Whether more than so many sports are unlocked.
class ConditionSportsUnlocked final : public Condition {
public:
    static void Describe(Type<ConditionSportsUnlocked>& type) {
        type.Field("qty", &ConditionSportsUnlocked::qty).Main();
    }

    bool Run(const ScriptArgs&) override { return SportsSO::Instance()->SportsUnlocked() > qty; }

private:
    int qty = 0;
};

}  // namespace game
