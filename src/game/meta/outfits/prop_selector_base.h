#pragma once

#include "game/game.h"

namespace game {

/// Shows some of a model's parts, and hides the others. Without a list of `objects`, the parts are its
/// object's children.
class PropSelectorBase : public Component {
public:
    static void Describe(Type<PropSelectorBase>& type);

    /// By the objects' names, in any case. A name or an index that matches no part is skipped.
    void Enable(const std::vector<std::string>& names) const;
    void Enable(const std::vector<int>& indexes) const;
    /// Shows only the part at `debugSpawnIndex`.
    void SetIndex() const { Enable(std::vector{debugSpawnIndex}); }

    void AfterLoad();

protected:
    std::vector<Ref<SceneObject>> objects;

private:
    int debugSpawnIndex = 0;
};

}  // namespace game
