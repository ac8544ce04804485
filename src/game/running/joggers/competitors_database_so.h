/*
 * Copies a randomly picked jogger template under the caller's parent. Each call makes a fresh
 * object, so reuse rests with the queue in CompetitorsMgr.
 */
#pragma once

#include "game/core/collections/random_picks.h"
#include "game/ui/scoreboard/name_provider.h"

namespace game {

/// The templates that joggers are made from.
class CompetitorsDatabaseSO final : public DataAsset {
public:
    static void Describe(Type<CompetitorsDatabaseSO>& type) {
        type.Field("competitors", &CompetitorsDatabaseSO::competitors).Required();
        type.Field("nameProvider", &CompetitorsDatabaseSO::nameProvider);
    }

    Ref<SceneObject> SpawnRandomCompetitor(Ref<Transform> parent) const {
        return Instantiate(Extensions::PickRandom(competitors), parent);
    }

private:
    std::vector<Ref<SceneObject>> competitors;
    Ref<NameProvider> nameProvider;
};

}  // namespace game
