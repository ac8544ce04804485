#pragma once

#include "game/core/reflection/object_extensions.h"
#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// The weekly salary: the sum of the `WeekSalary` of the singletons that it names. The game has none
/// that pays one, so it is 0.
class SalaryManager final : public LazySingleton<SalaryManager> {
public:
    static void Describe(Type<SalaryManager>& type) {
        type.Field("unlockableDataNames", &SalaryManager::unlockableDataNames);
        type.Property("CurrentSalary", &SalaryManager::CurrentSalary);
        type.Method("PopulateMonetaryReward", &SalaryManager::PopulateMonetaryReward);
    }

    int CurrentSalary() const {
        std::int64_t salary = 0;
        for (const std::string& name : unlockableDataNames) {
            salary += Utility::GetSingletonPropertyResult<int>(name, "WeekSalary", "Instance");
        }
        return Saturate(salary);
    }

    /// A salary is only ever shown, so there is nothing to pay.
    void PopulateMonetaryReward() {}

private:
    std::vector<std::string> unlockableDataNames{"JobsData", "SponsorsData", "PropertiesData"};
};

}  // namespace game
