#pragma once

#include "engine/scene/object_pool.h"
#include "game/game.h"

namespace engine {
class Camera;
class RichText;
class TweenAnimation;
}  // namespace engine

namespace game {

/// A floating text on a canvas. It plays its animations once and goes back to its pool.
class WanderingText final : public Component {
public:
    using Pool = ObjectPool<Ref<WanderingText>>;

    static void Describe(Type<WanderingText>& type);

    /// Near where that camera shows the point.
    void SetPosition(Vec3 worldPoint, const Camera& camera);
    void SetText(std::string_view text);
    Task CompleteAfterSomeTime();

    std::weak_ptr<Pool> pool;

private:
    void OnCreate() override;

    Ref<RichText> richText;
    std::vector<Ref<TweenAnimation>> tweens;  ///< Without a list, all those on and below its object.
    Vec2 randomXRange{-80, 80};
    Vec2 randomYRange{-80, 80};

    Color _initialColor;
};

}  // namespace game
