#pragma once

#include "engine/script/script.h"
#include "engine/tween/tween.h"
#include "game/core/variables/variables.h"

namespace engine {
class RectTransform;
}

namespace game {

namespace events {
/// Asks for a hand, with `OnBoardingTutorialSettings`.
inline constexpr std::string_view OnShowMergeTutorial = "onShowMergeTutorial";
}  // namespace events

/// Where a hand is to go, from the first place of the list to the second, and the event that ends it.
struct OnBoardingTutorialSettings {
    std::vector<Ref<Transform>> list;
    std::string disableEvent;
};

/// The hands that show a new player what to drag where. Each serves one request.
class TutorialHandPanel final : public Component {
public:
    struct HandData {
        static void Describe(Type<HandData>& type);

        /// Shrinks the hand away, if it is showing.
        void Stop();

        Ref<engine::RectTransform> RectTransform;
        engine::Sequence Sequence;
        float TargetTime = 0;
        Ease EaseType = Ease::OutQuad;
    };

    static void Describe(Type<TutorialHandPanel>& type);

    /// Stops the hand that has been showing the longest.
    void ScheduleTutorialForStop();

    DesignerEvent<> onTutorialShown;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ExecuteTweenHandMove(const OnBoardingTutorialSettings& request);
    HandData& GetHandTutorial(std::string_view disableEvent);
    void PlayTween(HandData& hand, Vec2 from, Vec2 to);

    std::string onShowMergeTutorialEventID{events::OnShowMergeTutorial};
    std::string hideTutorialEventID = "OnMergeFinished";
    std::vector<HandData> handDataArray;
    ObjectSource mainCameraOut;
    float tweenDuration = 1;
    float disappearTweenTime = 0.75f;
    bool useCustomCamera = false;
    EaseReference easeTypeDown{Ease::OutQuad};
    EaseReference easeTypeUp{Ease::OutQuad};

    std::size_t _handsUsed = 0;
};

}  // namespace game
