#pragma once

#include "engine/animation/animator.h"
#include "game/core/singletons/singleton_data_asset.h"
#include "game/race/spawning/npc_data.h"

namespace game {

/// The recipes of the rival bots, and what all racers are animated by.
class RaceNPCDataSO final : public SingletonDataAsset<RaceNPCDataSO> {
public:
    static void Describe(Type<RaceNPCDataSO>& type);

    /// A recipe at random.
    const NPCData& GetNPC() const;
    Ref<Character> GetRandomNPC(const TemplateLoader& other = {}) const {
        return GetNPC().Instantiate(other);
    }
    Ref<Character> GetRandomNPCWithJumps(const TemplateLoader& other = {}) const {
        return GetNPC().InstantiateWithJumpsMechanic(other);
    }
    /// A player of the drag race from this asset's own template; the races take theirs from the roster.
    Ref<SceneObject> InstantiatePlayer() const;

    Ref<AnimatorController> RuntimeAnimatorController;

private:
    TemplateLoader playerTemplate;
    TemplateLoader playerGameFeelTemplate;
    float movementSpeed = 10000;
    float movementLength = 4;
    float springConstant = 443.7333f;
    float damperConstant = 77.65334f;
    std::vector<NPCData> npcList;
};

}  // namespace game
