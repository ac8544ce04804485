/*
 * Pushes upgrade values into members of other objects that are named by text paths.
 * UpgradesController walks its list of fields on enable and on each OnUpgraded event, asks
 * UpgradesManager for the value of each key, and hands it to the field. The field finds the object
 * on which its path starts and writes there by reflection. Nothing is cached, so each pass looks
 * up values and paths again.
 */
#include "game/economy/curve_upgrades/upgrades_controller.h"

#include <fmt/core.h>

#include "engine/types/member_path.h"
#include "game/economy/curve_upgrades/upgrades_manager.h"

namespace game {
namespace {

using Field = DriveableUpgradeProperty::FieldWithUpgradeSettingsKey;

constexpr std::string_view NoSuchMember = "Member '{0}' on target {1} is neither a field nor property";
constexpr std::string_view ReadOnly = "Property '{0}' on target {1} is readonly";

/// The target, or the part of it that a designer event's call would reach for that member.
Object& StartOfPath(Object& target, std::string_view path) {
    // "localScale.y" gives "localScale"; a path without a dot is taken whole.
    const std::string_view first = path.substr(0, path.find('.'));
    Object* start = FindRelated(target, [first](const Object& part) {
        const Member* member = part.GetType().FindMember(first);
        // Methods don't count, so a part that merely has a method of that name doesn't end the
        // search.
        return member && member->kind != Member::Kind::Method;
    });
    // With no match the target itself is used, and the write then reports the missing member.
    return start ? *start : target;
}

}  // namespace

void Field::Describe(Type<Field>& type) {
    type.Field("m_Target", &Field::m_Target);
    type.Field("m_FieldPath", &Field::m_FieldPath);
    type.Field("m_UpgradeKeyName", &Field::m_UpgradeKeyName);
    type.Field("m_IsInteger", &Field::m_IsInteger);
}

Value Field::SetValueRecursive(const Value& value, Ref<Object> target, std::string_view path) {
    if (path.empty()) return value;
    try {
        SetMemberAtPath(Instance::Of(StartOfPath(*target, path)), path, value);
    } catch (const MemberPathError& error) {
        const bool readOnly = error.reason == MemberPathError::Reason::ReadOnly;
        // Every reason other than read-only is reported as a missing member.
        throw std::invalid_argument(readOnly ? fmt::format(ReadOnly, error.member, error.target)
                                             : fmt::format(NoSuchMember, error.member, error.target));
    }
    // The target as given, even when the write went to one of its related parts.
    return target;
}

void DriveableUpgradeProperty::Describe(Type<DriveableUpgradeProperty>& type) {
    type.Field("m_Fields", &DriveableUpgradeProperty::m_Fields).Main();
}

void UpgradesController::Describe(Type<UpgradesController>& type) {
    type.Field("driveableProperty", &UpgradesController::driveableProperty);
    type.Method("SetPropertiesValues", &UpgradesController::SetPropertiesValues);
}

void UpgradesController::OnEnable() {
    // Catches up with upgrades bought while this was disabled.
    SetPropertiesValues();
    UpgradesManager::Instance()->OnUpgraded.Add({this, &UpgradesController::SetPropertiesValues});
}

void UpgradesController::OnDisable() {
    if (const auto manager = UpgradesManager::Instance()) {
        manager->OnUpgraded.Remove({this, &UpgradesController::SetPropertiesValues});
    }
}

// Takes none of the event's arguments: an upgrade of one key rewrites the fields of all keys.
void UpgradesController::SetPropertiesValues() {
    const UpgradesManager& manager = *UpgradesManager::Instance();
    for (const Field& field : driveableProperty.m_Fields) {
        // Half-filled entries are passed over, so an empty path never reaches SetValue.
        if (field.m_UpgradeKeyName.empty() || !field.m_Target || field.m_FieldPath.empty()) continue;
        // An unknown key gives 0, and that 0 is written to the member.
        const float value = manager.GetUpgradeValue(field.m_UpgradeKeyName);
        // Cuts where the upgrade's own isInteger rounds: 2.9 is written as 2, but as 3 if the
        // upgrade has already rounded it.
        field.SetValue(field.m_IsInteger ? Value(ToInt(value)) : Value(value));
    }
}

}  // namespace game
