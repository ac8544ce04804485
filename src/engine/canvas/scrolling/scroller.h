#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/scrolling/scroll_motion.h"

namespace engine {

/// A window onto something taller, moved up and down by a finger or the wheel, in real time. Give its
/// object a `Mask` to hide what lies outside.
class Scroller : public Control {
public:
    /// How far the top of the window is below the top of the content.
    double ScrollPosition() const { return _motion.Offset(); }
    void SetScrollPosition(double position);

protected:
    virtual double ContentHeight() = 0;
    virtual void Show(double position) = 0;
    virtual void OnGlideEnded() {}

    /// With its range brought up to date.
    ScrollMotion& Motion();

private:
    void OnLateUpdate() override;
    bool TakesDrags() const override { return true; }
    void OnPress(const Touch&) override { _motion.Grab(); }
    void OnDrag(const Touch& touch) override;
    void OnRelease() override { _motion.LetGo(); }
    void OnWheel(float notches) override;

    ScrollMotion _motion;
};

/// Scrolls one child rectangle, which is usually a layout group that fits its height.
class ScrollView final : public Scroller {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> Content() const { return content; }

    /// 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);

private:
    double ContentHeight() override { return content->Size().y; }
    void Show(double position) override;

    Ref<RectTransform> content;
};

}  // namespace engine
