#pragma once

#include "game/game.h"

namespace game {

// Small components that show a hint at the right moment.

/// Shows its target the first time that it is enabled, and never again on this device.
class ActivateOnce final : public Component {
public:
    static void Describe(Type<ActivateOnce>& type);

    /// The target waits for a time when this holds.
    void SetExternalValidation(std::function<bool()> validation) {
        GetExternalValidation = std::move(validation);
    }
    /// Enables the component if there is a validation and it holds.
    void TryEnableComponent();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> targetObject;
    std::string activationKey;

    std::function<bool()> GetExternalValidation;
    bool _activated = false;
};

/// Counts occasions in the stored settings, and shows its target on exactly one of them.
class ActivateCount final : public Component {
public:
    static void Describe(Type<ActivateCount>& type);

    int Counter() const { return Stored().GetInt(activationKey); }
    void SetCounter(int count);
    void TryActivate();

private:
    Ref<SceneObject> targetObject;
    std::string activationKey;
    int counts = 2;
};

/// Shows its target when a bus event is raised.
class ActivateOnEvent final : public Component {
public:
    static void Describe(Type<ActivateOnEvent>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Show() { target->SetActive(true); }

    std::string eventName;
    Ref<SceneObject> target;
};

/// Varies a figure: every other time it is enabled, on average, it shows one child of `parent` picked at
/// random and hides the rest. Children without a model are destroyed at its creation.
class EnableAnyChildren final : public Component {
public:
    static void Describe(Type<EnableAnyChildren>& type) { type.Field("parent", &EnableAnyChildren::parent); }

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Transform> parent;
};

}  // namespace game
