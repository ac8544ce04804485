#pragma once

#include "game/game.h"

namespace game {

/// Takes a list of components off their objects when a designer event says so.
class DestroyComponents final : public Component {
public:
    static void Describe(Type<DestroyComponents>& type) {
        type.Field("behaviours", &DestroyComponents::behaviours).Main();
        type.Method("DestroyBehaviours", &DestroyComponents::DestroyBehaviours);
    }

    void DestroyBehaviours() {
        for (const Ref<Component> behaviour : std::exchange(behaviours, {})) {
            if (behaviour) behaviour->DestroyComponent();
        }
    }

private:
    std::vector<Ref<Component>> behaviours;
};

}  // namespace game
