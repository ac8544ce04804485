#pragma once

#include "game/core/singletons/singleton_data_asset.h"
#include "game/core/singletons/template_loader.h"

namespace game {

/// The start-up registry: the systems that exist before the first scene and outlive every scene.
class SystemsDataSO final : public SingletonDataAsset<SystemsDataSO> {
public:
    /// One system: an object to make and keep, a scene to load, or both.
    struct SystemsData {
        static void Describe(Type<SystemsData>& type);

        void Initialize() const;
        void InvokeInitialization(SceneObject& instance) const;

        std::string ID;
        TemplateLoader Template;
        std::string Scene;
        engine::LoadSceneMode LoadSceneMode = engine::LoadSceneMode::Single;
        std::string InitializationMethod;
    };

    static void Describe(Type<SystemsDataSO>& type);

    /// Runs once, before the first scene loads.
    static void AutoInitialize();
    /// An error in one entry ends the walk and reaches the caller.
    void InitializeSystems() const;

private:
    static inline RunLocal<bool> initializeStaticHelper;

    std::vector<SystemsData> systems;
    bool printInitializeLogs = true;
};

}  // namespace game
