/*
 * Keeps script variables in a map and mirrors the saved ones in the stored settings under a key
 * prefix. Construction loads the stored keys that have the prefix, Set changes only the map, and
 * Save copies the marked variables out, so a value set after the last Save does not reach the next
 * run.
 */
#include "engine/script/save_slot.h"

#include "engine/runtime/runtime.h"
#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

constexpr std::string_view KeyPrefix = "ScriptSlot/";

RunLocal<SaveSlot> current;

std::string KeyOf(const std::string& name) {
    return std::string(KeyPrefix) + name;
}

}  // namespace

SaveSlot& SaveSlot::Current() {
    return *current;
}

SaveSlot::SaveSlot() {
    Stored().ForEach([this](const std::string& key, const StoredSettings::Value&) {
        // The key "ScriptSlot/Coins" becomes the variable "Coins", marked as saved so that later
        // saves keep writing it.
        if (key.starts_with(KeyPrefix)) Set(key.substr(KeyPrefix.size()), Stored().GetFloat(key), true);
    });
}

float SaveSlot::Get(std::string_view name) const {
    const auto found = _variables.find(name);
    return found == _variables.end() ? 0 : found->second.value;
}

void SaveSlot::Set(const std::string& name, float value, bool saved) {
    Variable& variable = _variables[name];
    variable = {value, variable.saved || saved};
}

void SaveSlot::Save() const {
    for (const auto& [name, variable] : _variables) {
        if (variable.saved) Stored().SetFloat(KeyOf(name), variable.value);
    }
}

void SaveSlot::Clear() {
    for (const auto& [name, variable] : _variables) Stored().DeleteKey(KeyOf(name));
    _variables.clear();
}

}  // namespace engine
