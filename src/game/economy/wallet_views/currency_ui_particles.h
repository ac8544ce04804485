#pragma once

#include "engine/math/ease.h"
#include "engine/scene/object_pool.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

class BaseCurrency;

/// The flying coins of one currency. They pop up around a point of the world, then fly one after another
/// to an anchor of the interface, and each that arrives credits its share of the reward.
class CurrencyUIParticles final : public Object {
public:
    static void Describe(Type<CurrencyUIParticles>& type);

    Ref<BaseCurrency> Currency() const;
    /// The camera whose world the coins start in.
    Camera& WorldCamera() const;

    /// `targetName` names a `Transforms` anchor. Cut short, the task credits what is still in the air.
    Task MoneyExplode(int reward, int count, Vec3 initialWorldPosition, std::string targetName,
                      Handler<> onFullyFinished = {});

private:
    using Image = Ref<SceneObject>;

    Image PopUp(Vec3 around);
    ObjectPool<Image>& Pool();

    Ref<SceneObject> moneyImageBase;
    Ref<Transform> targetTransform;  ///< The parent of the coins.
    Ref<Transform> transform;        ///< Or, without that, this place on a canvas.
    Ref<Camera> camera;              ///< Without one, the main camera.
    std::string currencyType = "Cash";
    bool useCollectionChecks = false;
    int defaultCapacity = 30;
    int maxPoolSize = 50;
    DesignerEvent<> onRewarded;
    float radius = 100;  ///< In the world.
    float scaleTime = 0.3f;
    float travelTime = 0.3f;
    Ease scaleEaseType = Ease::InOutSine;
    Ease travelEAseType = Ease::InOutSine;
    float totalTimeForSecondStep = 1.5f;  ///< The seconds over which the flights are spread.
    DesignerEvent<> onCoinArrived;

    std::optional<ObjectPool<Image>> _pool;
    RandomSource _scatter;
};

}  // namespace game
