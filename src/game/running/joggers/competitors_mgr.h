#pragma once

#include <deque>

#include "game/core/singletons/lazy_singleton.h"
#include "game/running/joggers/jog_competitor.h"

namespace game {

/// Keeps the joggers that are in use, and those that wait to be used again. One that waits runs on
/// where it is.
class CompetitorsMgr final : public LazySingleton<CompetitorsMgr> {
public:
    static void Describe(Type<CompetitorsMgr>& type) {
        type.Category("_Game/Competitors/Competitors Manager");
        type.Property("ActiveCount", &CompetitorsMgr::ActiveCount);
    }

    /// In the order of their placing.
    const std::vector<Ref<JogCompetitor>>& AllActiveCharactersList() const {
        return _allActiveCharactersList;
    }
    int ActiveCount() const { return static_cast<int>(_allActiveCharactersList.size()); }
    void AddToActiveJoggersList(Ref<JogCompetitor> jogger) { _allActiveCharactersList.push_back(jogger); }

    void EnqueueForRecycle(Ref<JogCompetitor> jogger) {
        std::erase(_allActiveCharactersList, jogger);
        // Both the ranking and a distance checker may hand one back, and it must not be placed twice.
        if (std::ranges::find(RecyclableQueue, jogger) == RecyclableQueue.end())
            RecyclableQueue.push_back(jogger);
    }
    /// The one that has waited longest; empty when none waits.
    Ref<JogCompetitor> DequeueFromRecycleBin() {
        if (RecyclableQueue.empty()) return {};
        const Ref<JogCompetitor> jogger = RecyclableQueue.front();
        RecyclableQueue.pop_front();
        return jogger;
    }

private:
    std::vector<Ref<JogCompetitor>> _allActiveCharactersList;
    std::deque<Ref<JogCompetitor>> RecyclableQueue;
};

}  // namespace game
