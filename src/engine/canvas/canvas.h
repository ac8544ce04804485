#pragma once

#include "engine/canvas/layout/rect_transform.h"

namespace engine {

class Camera;

/// The top of a piece of interface, drawn over every camera. It covers the screen and is at least
/// 540 by 960 units. Its transform is scaled so that the world positions below it are screen points.
///
/// A canvas within a canvas is an ordinary rectangle, which a sorting order other than 0 lifts out of
/// the order of the hierarchy.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);
    static constexpr int ExecutionOrder = RectTransform::ExecutionOrder - 1;

    Ref<RectTransform> GetRectTransform() const { return GetComponent<RectTransform>(); }
    /// The outermost canvas that this one lies in, which may be itself.
    Canvas& RootCanvas();
    bool IsRoot() { return &RootCanvas() == this; }

    /// Higher ones are drawn later and pressed first.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// The camera that the canvas belongs with, for code that maps points between them.
    Ref<Camera> WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(Ref<Camera> camera) { _worldCamera = camera; }

    void AfterLoad();

private:
    friend class CanvasSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void FitToScreen();

    int sortingOrder = 0;

    Ref<Camera> _worldCamera;
};

/// Fades all below it, and can put it out of reach. Alpha alone changes nothing about presses.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Whether the controls below answer. They keep their look, and still stop presses.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, presses pass through everything below.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// What lies below it is seen and pressed only within its rectangle, taken as upright.
class Mask final : public Component {};

/// Keeps its rectangle, a child of the canvas, clear of notches and system bars.
class SafeArea final : public Component {
private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;
};

}  // namespace engine
