#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

/// Makes its object an anchor that others find by its name. Of namesakes, the first counts.
class Transforms final : public Component {
public:
    static Ref<Transform> GetTransform(std::string_view name);
    using Component::GetTransform;

    /// Moves something to where the anchor is now. Without that anchor it completes at once, and there
    /// is no tween.
    static Tween MoveTo(std::string_view name, Transform& transformToMove, float duration, float delay,
                        Ease ease, Handler<> onComplete = {});

private:
    void OnCreate() override { _positionsDictionary->try_emplace(GetObject().Name(), GetTransform()); }
    void OnDestroy() override { _positionsDictionary->erase(GetObject().Name()); }

    static inline RunLocal<std::map<std::string, Ref<Transform>, std::less<>>> _positionsDictionary;
};

}  // namespace game
