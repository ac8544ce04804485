#pragma once

#include "game/game.h"

namespace game {

/// Fields and properties of other objects that follow the values of curve upgrades.
struct DriveableUpgradeProperty {
    /// One member, by a dotted path such as "localScale.y" or "fillings.2.offset", that takes the value of
    /// the upgrade with that level key. The path starts at the target, or else at the first of its scene
    /// object, transform and components that has the path's first member.
    struct FieldWithUpgradeSettingsKey {
        static void Describe(Type<FieldWithUpgradeSettingsKey>& type);

        void SetValue(const Value& value) const { SetValueRecursive(value, m_Target, m_FieldPath); }
        /// Writes the value at the path and gives back the target, or gives the value itself for an empty
        /// path. Throws when a member of the path does not exist or cannot be written.
        static Value SetValueRecursive(const Value& value, Ref<Object> target, std::string_view path);

        Ref<Object> m_Target;
        std::string m_FieldPath;
        std::string m_UpgradeKeyName;
        /// The value is cut to a whole number.
        bool m_IsInteger = false;
    };

    static void Describe(Type<DriveableUpgradeProperty>& type);

    std::vector<FieldWithUpgradeSettingsKey> m_Fields;
};

/// Writes the values of curve upgrades into other objects when enabled and after every upgrade.
class UpgradesController final : public Component {
public:
    static void Describe(Type<UpgradesController>& type);

    void SetPropertiesValues();

private:
    void OnEnable() override;
    void OnDisable() override;

    DriveableUpgradeProperty driveableProperty;
};

}  // namespace game
