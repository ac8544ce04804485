/*
 * Feeds touches, the wheel and unscaled time into a ScrollMotion and passes the resulting offset
 * to the derived class's Show. Motion() recomputes the range from the content and the window, so a
 * change of either takes effect at the next update.
 */
#include "engine/canvas/scrolling/scroller.h"

#include "engine/canvas/layout/layout_group.h"
#include "engine/runtime/time.h"

namespace engine {

void Scroller::SetScrollPosition(double position) {
    Motion().JumpTo(position);
    Show(_motion.Offset());
}

ScrollMotion& Scroller::Motion() {
    _motion.SetRange(ContentHeight() - LocalRectOf(GetObject()).Size().y);
    return _motion;
}

void Scroller::OnLateUpdate() {
    // Noted before the step, which clears a finished glide. The end is reported after Show, so a
    // handler finds the content in place.
    const bool wasGliding = _motion.IsGliding();
    Motion().Step(Time::UnscaledDelta());
    Show(_motion.Offset());
    if (wasGliding && !_motion.IsGliding()) OnGlideEnded();
}

void Scroller::OnDrag(const Touch& touch) {
    // Converts both ends of the movement to local space, so that the distance is in the same units
    // as the offset.
    _motion.Drag(ToLocal(touch.position).y - ToLocal(touch.position - touch.delta).y);
}

void Scroller::OnWheel(float notches) {
    constexpr float Notch = 60;
    SetScrollPosition(_motion.Offset() - notches * Notch);
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Control>();
    type.Field("content", &ScrollView::content).Required().Main();
}

float ScrollView::VerticalNormalizedPosition() {
    const double range = Motion().Range();
    return range > 0 ? static_cast<float>(1 - ScrollPosition() / range) : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    // The range depends on the content's height, so a pending layout has to be settled first.
    RebuildLayout(content->GetObject());
    SetScrollPosition((1 - position) * Motion().Range());
}

void ScrollView::Show(double position) {
    Vec3 place = content->GetTransform().LocalPosition();
    place.y = LocalRectOf(GetObject()).max.y + static_cast<float>(position) - content->LocalRect().max.y;
    if (place != content->GetTransform().LocalPosition()) content->GetTransform().SetLocalPosition(place);
}

}  // namespace engine
