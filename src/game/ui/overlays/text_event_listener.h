#pragma once

#include "engine/script/script.h"
#include "game/ui/overlays/wandering_text.h"

namespace game {

/// Shows the text of a bus event as a floating text, near the runner or at its own place.
class TextEventListener final : public Component {
public:
    /// Both hand out the text that came back last.
    enum class PoolType { Stack, LinkedList };

    static void Describe(Type<TextEventListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnFormattedTextEnter(const std::string& text);
    Ref<WanderingText> MakeText();
    Ref<WanderingText> TakeText();
    Ref<Camera> RunnerCamera() const;

    std::string onEventId = "OnDisplayMoneyTextDefault";
    std::string prefix;  ///< For an event that carries a bare amount.
    Vec3 offset{0};      ///< From the runner, in the world.
    std::vector<Ref<WanderingText>> wanderTextSamples;
    PoolType poolType = PoolType::Stack;
    bool collectionChecks = true;
    bool setPositionAtPlayer = true;
    int maxPoolSize = 10;
    std::optional<ObjectSource> mainCameraOut;  ///< Without one, the main camera.

    std::shared_ptr<WanderingText::Pool> _wanderTextPool;
    RandomSource _variety;
};

}  // namespace game
