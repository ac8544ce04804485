/*
 * Switches scene objects on or off when a component is enabled, called or reached by an event.
 * ActivateOnce and ActivateCount remember past occasions under activationKey in the stored
 * settings, so two components with the same key share their memory. The other two store nothing.
 */
#include "game/meta/tutorials/activators.h"

#include "engine/graphics/surfaces/mesh_renderer.h"
#include "game/core/events/event_manager.h"

namespace game {

void ActivateOnce::Describe(Type<ActivateOnce>& type) {
    type.Field("targetObject", &ActivateOnce::targetObject).Required();
    type.Field("activationKey", &ActivateOnce::activationKey).Required();
    type.Method("TryEnableComponent", &ActivateOnce::TryEnableComponent);
}

void ActivateOnce::TryEnableComponent() {
    // Without a validation this does nothing, whereas OnEnable takes a missing one as consent.
    if (GetExternalValidation && GetExternalValidation()) SetEnabled(true);
}

void ActivateOnce::OnEnable() {
    // Any value under the key counts as already shown. When the validation fails, the target is
    // hidden but nothing is stored, so a later enabling tries again.
    _activated = !Stored().HasKey(activationKey) && (!GetExternalValidation || GetExternalValidation());
    targetObject->SetActive(_activated);
}

void ActivateOnce::OnDisable() {
    // The showing is recorded only when it ends, and only if the target was really shown. If the
    // component is never disabled, the key stays unwritten and the target can show again.
    if (!_activated) return;
    Stored().SetInt(activationKey, 1);
    Stored().Flush();
}

void ActivateCount::Describe(Type<ActivateCount>& type) {
    type.Field("targetObject", &ActivateCount::targetObject).Required();
    type.Field("activationKey", &ActivateCount::activationKey).Required();
    type.Field("counts", &ActivateCount::counts);
    type.Property("Counter", &ActivateCount::Counter, &ActivateCount::SetCounter);
    type.Method("TryActivate", &ActivateCount::TryActivate);
}

void ActivateCount::SetCounter(int count) {
    Stored().SetInt(activationKey, count);
    Stored().Flush();
}

void ActivateCount::TryActivate() {
    SetCounter(Saturate(std::int64_t{Counter()} + 1));
    // With counts at 2, the first call hides the target, the second shows it and the third hides
    // it again.
    targetObject->SetActive(Counter() == counts);
}

void ActivateOnEvent::Describe(Type<ActivateOnEvent>& type) {
    type.Field("eventName", &ActivateOnEvent::eventName).Required();
    type.Field("target", &ActivateOnEvent::target).Required();
}

void ActivateOnEvent::OnCreate() {
    EventManager::Instance()->RegisterForEvent(eventName, {this, &ActivateOnEvent::Show});
}

void ActivateOnEvent::OnDestroy() {
    // Names the same object and method as the registration in OnCreate, so that the event no
    // longer reaches this object once it is gone.
    EventManager::UnRegisterForEvent(eventName, {this, &ActivateOnEvent::Show});
}

void EnableAnyChildren::OnCreate() {
    if (!parent) return;
    // Runs backwards because detaching a child shifts the later ones down: after child 2 leaves,
    // the old child 3 has index 2 but was already visited.
    for (int i = parent->GetObject().ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = parent->GetObject().Child(i);
        if (child.GetComponent<MeshRenderer>()) continue;
        // It lives until the end of the frame, and must not be picked before then.
        child.GetTransform().SetParent({});
        child.Destroy();
    }
}

void EnableAnyChildren::OnEnable() {
    // When the draw is 0 nothing is touched, so the children stay as the last enabling left them.
    if (!parent || Random().Range(0, 2) == 0) return;
    const SceneObject& choices = parent->GetObject();
    if (choices.ChildCount() == 0) return;
    // The upper bound is excluded, so the result is a valid index; the empty case has already
    // returned.
    const int shown = Random().Range(0, choices.ChildCount());
    for (int i = 0; i < choices.ChildCount(); ++i) choices.Child(i).SetActive(i == shown);
}

}  // namespace game
