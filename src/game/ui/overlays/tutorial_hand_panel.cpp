/*
 * Shows hands that repeat a drag from one place to another. ExecuteTweenHandMove turns two world
 * points into screen points, takes the next hand of the array and starts a looping sequence on it.
 * The request's own event or ScheduleTutorialForStop ends that loop through HandData::Stop. The
 * count of used hands only rises, so the array's size limits how many requests are served.
 */
#include "game/ui/overlays/tutorial_hand_panel.h"

#include "engine/canvas/layout/rect_transform.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"

namespace game {

void TutorialHandPanel::HandData::Describe(Type<HandData>& type) {
    type.Field("RectTransform", &HandData::RectTransform).Main().Required();
    type.Field("TargetTime", &HandData::TargetTime);
    type.Field("EaseType", &HandData::EaseType);
}

void TutorialHandPanel::HandData::Stop() {
    // A hand can be stopped both by its event and by the panel; this makes a stop do nothing when
    // no sequence is running.
    if (!Sequence.IsActive()) return;
    // The loop scales the same transform, so it has to end before the closing shrink starts.
    Sequence.Kill();
    Transform& hand = RectTransform->GetTransform();
    const auto putAway = [&hand] {
        // Hidden first, so that the return to full scale isn't seen.
        hand.GetObject().SetActive(false);
        hand.SetLocalScale(Vec3(1));
    };
    tween::Scale(hand, Vec3(0), TargetTime).SetEase(EaseType).OnComplete({&hand, putAway});
}

void TutorialHandPanel::Describe(Type<TutorialHandPanel>& type) {
    type.Field("onShowMergeTutorialEventID", &TutorialHandPanel::onShowMergeTutorialEventID);
    type.Field("hideTutorialEventID", &TutorialHandPanel::hideTutorialEventID);
    type.Field("handDataArray", &TutorialHandPanel::handDataArray);
    type.Field("mainCameraOut", &TutorialHandPanel::mainCameraOut);
    type.Field("tweenDuration", &TutorialHandPanel::tweenDuration);
    type.Field("disappearTweenTime", &TutorialHandPanel::disappearTweenTime);
    type.Field("useCustomCamera", &TutorialHandPanel::useCustomCamera);
    type.Field("onTutorialShown", &TutorialHandPanel::onTutorialShown);
    type.Field("easeTypeDown", &TutorialHandPanel::easeTypeDown);
    type.Field("easeTypeUp", &TutorialHandPanel::easeTypeUp);
    type.Method("ScheduleTutorialForStop", &TutorialHandPanel::ScheduleTutorialForStop);
}

void TutorialHandPanel::OnCreate() {
    EventManager::Instance()->RegisterForEvent<OnBoardingTutorialSettings>(
        onShowMergeTutorialEventID, {this, &TutorialHandPanel::ExecuteTweenHandMove});
}

void TutorialHandPanel::OnDestroy() {
    EventManager::UnRegisterForEvent<OnBoardingTutorialSettings>(
        onShowMergeTutorialEventID, {this, &TutorialHandPanel::ExecuteTweenHandMove});
}

void TutorialHandPanel::ScheduleTutorialForStop() {
    for (HandData& hand : handDataArray) {
        // Hands are given out in array order, so the first active one has been showing the
        // longest. The return limits each call to one hand.
        if (hand.Sequence.IsActive()) return hand.Stop();
    }
}

void TutorialHandPanel::ExecuteTweenHandMove(const OnBoardingTutorialSettings& request) {
    // Both checks come before a hand is taken, so a refused request doesn't use one up. The move
    // needs two places; further entries are ignored.
    if (_handsUsed == handDataArray.size() || request.list.size() < 2) return;
    const Ref<Camera> camera =
        useCustomCamera ? mainCameraOut.Get(GetObject())->GetComponent<Camera>() : Camera::Main();
    const Vec2 from = camera->WorldToScreenPoint(request.list[0]->Position());
    const Vec2 to = camera->WorldToScreenPoint(request.list[1]->Position());
    PlayTween(GetHandTutorial(request.disableEvent), from, to);
    onTutorialShown.Invoke();
}

TutorialHandPanel::HandData& TutorialHandPanel::GetHandTutorial(std::string_view disableEvent) {
    // With two hands, the first request gets index 0 and the second index 1; the caller's check
    // turns away a third.
    HandData& hand = handDataArray[_handsUsed++];
    hand.TargetTime = disappearTweenTime;
    hand.EaseType = easeTypeDown.Value();
    // The callback keeps a reference into the array, so `handDataArray` must not be resized once a
    // hand has been given out.
    EventManager::Instance()->RegisterForEvent(disableEvent, {this, [&hand] { hand.Stop(); }});
    return hand;
}

void TutorialHandPanel::PlayTween(HandData& hand, Vec2 from, Vec2 to) {
    Transform& place = hand.RectTransform->GetTransform();
    tween::Kill(place);
    place.GetObject().SetActive(true);
    place.SetLocalScale(Vec3(1));
    // The move below runs in local space, while `to` is a screen point. Placing the hand at its
    // goal lets the transform work out the local position; the hand then goes back to its start.
    place.SetPosition({to, 0});
    const Vec3 end = place.LocalPosition();
    place.SetPosition({from, 0});

    hand.Sequence = tween::NewSequence(place);
    // The move and the shrink run one after the other: with the default times a pass lasts 1 +
    // 0.75 = 1.75 seconds, repeated until the sequence is killed.
    hand.Sequence.Append(tween::LocalMove(place, end, tweenDuration))
        .Append(tween::Scale(place, Vec3(0), disappearTweenTime))
        .SetLoops(Tween::Forever);
}

}  // namespace game
