/*
 * These script instructions let content load a scene, raise an upgrade, change the time scale or
 * play a haptic. Each Describe ties the names that content uses to the fields, and each Run passes
 * the values on to a shared service or an engine call. Every Run returns an empty task, so a
 * script goes on at once, even while a scene is still loading.
 */
#include "game/services/nodes/game_nodes.h"

#include "engine/content/project.h"
#include "engine/text/format.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/meta/settings/scene_loader_window.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void InstructionSceneLoader::ScenePick::ReadContent(const Node& node, Loader&) {
    // A number is taken as the index as it stands. Text is matched against the project's scene
    // names in their own order, so the position of the match is the build index: with the scenes
    // Menu and Gym, the text Gym gives 1.
    const auto& scenes = Project::Current().scenes;
    const std::vector<std::string_view> names(scenes.begin(), scenes.end());
    index = node.IsNumber() ? node.AsInt() : node.AsChoice(names);
}

void InstructionSceneLoader::Describe(Type<InstructionSceneLoader>& type) {
    type.Alias("GoTo");
    type.Title("Load Scene");
    type.Category("Norvane/Scenes/Load Scene");
    type.Field("m_Scene", &InstructionSceneLoader::m_Scene).Main().Required();
    type.Field("m_Mode", &InstructionSceneLoader::m_Mode);
    type.Field("m_Async", &InstructionSceneLoader::m_Async);
    type.Field("m_SceneEntries", &InstructionSceneLoader::m_SceneEntries);
}

std::string InstructionSceneLoader::Title() const {
    // The optional parts bring their own leading space, so leaving one out leaves no gap: "Load
    // additive scene Gym (async)" or just "Load scene Gym".
    return Format("Load{0} scene {1}{2}", m_Mode == LoadSceneMode::Additive ? " additive" : "",
                  Scenes::NameAt(m_Scene.index), m_Async ? " (async)" : "");
}

Task InstructionSceneLoader::Run(ScriptArgs) {
    WindowManager::GetWindow<SceneLoaderWindow>()->LoadSceneAsync(m_Scene.index, m_Mode);
    return {};
}

void InstructionIncreaseLevel::Describe(Type<InstructionIncreaseLevel>& type) {
    type.Alias("IncreaseLevel");
    type.Category("Norvane/Upgrades/Levels Actions");
    type.Field("upgradeType", &InstructionIncreaseLevel::upgradeType).Main().Required();
}

Task InstructionIncreaseLevel::Run(ScriptArgs) {
    // The upgrade is looked up by name at each run and used directly, so `upgradeType` has to name
    // one that the data holds.
    IdleUpgradesData::Instance()->GetUpgrade(upgradeType)->IncreaseLevel();
    return {};
}

void MyInstructionSetTimeScale::Describe(Type<MyInstructionSetTimeScale>& type) {
    type.Alias("TimeScale");
    type.Title("Set Time Scale");
    type.Category("Norvane/Time/Time Scale");
    type.Field("m_Scale", &MyInstructionSetTimeScale::m_Scale).Main();
}

Task MyInstructionSetTimeScale::Run(ScriptArgs args) {
    // The source is read with this run's arguments, so one node can set a different scale each
    // time. Nothing here puts the earlier scale back.
    Time::SetScale(static_cast<float>(m_Scale.Get(args)));
    return {};
}

void InstructionHaptic::Describe(Type<InstructionHaptic>& type) {
    type.Alias("Haptic");
    type.Category("Haptic/Haptics/Haptic vibration");
    type.Field("vibration", &InstructionHaptic::vibration).Main();
    type.Field("minTimeBetweenVibrations", &InstructionHaptic::minTimeBetweenVibrations);
}

std::string InstructionHaptic::Title() const {
    return Format("Haptic {0} vibration", EnumName(vibration));
}

Task InstructionHaptic::Run(ScriptArgs) {
    // `lastTime` is empty until the first play, so that one goes through. A dropped call does not
    // move it, so frequent calls cannot silence the node: with a gap of 0.5, calls at 0, 0.3 and
    // 0.6 seconds play, drop and play. The time is kept per node, so two nodes do not hold each
    // other back.
    if (lastTime && Time::RealNow() - *lastTime < minTimeBetweenVibrations) return {};
    lastTime = Time::RealNow();
    Haptics::Play(vibration);
    return {};
}

}  // namespace game
