/*
 * Walks the registry's entries in list order at start-up. Each entry first makes its object, keeps
 * and renames it and sends it the initialization message, and then loads its scene. A system that
 * needs another must therefore stand after it in the list.
 */
#include "game/core/singletons/systems_data_so.h"

#include "game/core/diagnostics/debug_log.h"

namespace game {
namespace {

std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view Mark = "(Clone)";
    // The search goes on from the place of the erased mark, where the rest of the text has moved
    // up: "A(Clone)(Clone)" becomes "A".
    for (auto at = name.find(Mark); at != name.npos; at = name.find(Mark, at)) name.erase(at, Mark.size());
    return name;
}

}  // namespace

void SystemsDataSO::SystemsData::Describe(Type<SystemsData>& type) {
    type.Field("ID", &SystemsData::ID);
    type.Field("Template", &SystemsData::Template);
    type.Field("Scene", &SystemsData::Scene);
    type.Field("LoadSceneMode", &SystemsData::LoadSceneMode);
    type.Field("InitializationMethod", &SystemsData::InitializationMethod);
}

void SystemsDataSO::SystemsData::Initialize() const {
    if (Template.HasTemplate()) {
        SceneObject& instance = *Template.InstantiateTemplate();
        instance.KeepAcrossScenes();
        instance.SetName("[Norvane] - |" + WithoutCloneMarks(instance.Name()) + "| [Autoloaded]");
        // An entry has no link to the asset that holds it, so it reads the log setting from the
        // static copy that InitializeSystems makes before the walk.
        if (*initializeStaticHelper) DebugLog::Info("Created system " + ID);
        InvokeInitialization(instance);
    }
    // Comes last, so in an entry with both, the object has had its message before the load is
    // asked for.
    if (!Scene.empty()) Scenes::Load(Scene, LoadSceneMode);
}

void SystemsDataSO::SystemsData::InvokeInitialization(SceneObject& instance) const {
    if (!InitializationMethod.empty()) instance.SendMessage(InitializationMethod);
}

void SystemsDataSO::Describe(Type<SystemsDataSO>& type) {
    type.Field("systems", &SystemsDataSO::systems);
    type.Field("printInitializeLogs", &SystemsDataSO::printInitializeLogs);
}

void SystemsDataSO::AutoInitialize() {
    Instance()->InitializeSystems();
}

void SystemsDataSO::InitializeSystems() const {
    *initializeStaticHelper = printInitializeLogs;
    for (const SystemsData& system : systems) {
        // Logged before the work, so if an entry throws, the last such line names it.
        if (printInitializeLogs) DebugLog::Info("Initializing " + system.ID);
        system.Initialize();
    }
}

}  // namespace game
