#pragma once

#include "engine/tween/tween.h"
#include "game/core/variables/variables.h"
#include "game/economy/merging/mergeable_slot.h"

namespace game {

class LegsSelector;

/// A leg on the board. It follows the finger over the drag surface, shows by its outline what letting
/// go would do, and goes onto the runner when it is let go there and is faster than the worn one.
class MergeableLegs final : public MergeableSlot {
public:
    static void Describe(Type<MergeableLegs>& type);

    /// Of the outline and the glow.
    void SetHighlightColor(Color color);
    void SetHighlightColor(const ColorVariable& color) { SetHighlightColor(color.Value); }
    /// Puts out the highlight and scales the model back.
    void ChangeHighlightWhenDropZoneFalse();
    /// Hides the level, for a leg that is only shown.
    void DeactivateVisualElementsForRewards();

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;
    void Drop() override;
    Vec3 GetWorldPosition(Vec3 screenPoint) override;
    void SetNewPosition(Vec3 worldPoint) override { GetTransform().SetPosition(worldPoint); }
    void ActivateEffect(Collider& target) override;
    void DeactivateEffect(Collider& target) override;
    bool CheckForInvalidMergeResult(MergeableSlot& other) override;
    void Merged() override;
    void OnDataSet() override;

    void ShowOutcome(bool possible);
    void ScaleModel(float factor, float seconds, Ease ease);
    bool IsFasterThanWorn() const;
    void TrySendToCharacter();
    void AnnounceResult(Ref<MergeableSlot> result);

    LayerMask layerMask;  ///< Of the drag surface.
    std::string dropZoneTag;
    FloatReference scaleUpDurationUp{0.35f};
    Ref<Transform> visibleModelTransform;
    EaseReference easeType{Ease::InBounce};
    FloatReference scaleDownDuration;
    EaseReference easeTypeDown;
    FloatReference scaleIncrement{2};
    Ref<LegsSelector> legsSelector;
    bool useColorOverrides = false;
    Ref<ColorVariable> correctMergeColor;
    Ref<ColorVariable> incorrectMergeColor;

    Tween _tween;
    Vec3 _initialLocalScale{1};
    bool _isDropZone = false;
    bool _isScaled = false;
};

}  // namespace game
