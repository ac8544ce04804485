/*
 * Pulls a transform back towards the local position it had when this component was created.
 * Nothing here moves it away; whatever else does is working against this pull in each update.
 */
#pragma once

#include "game/game.h"

namespace game {

/// Eases a camera's target back to where it began, in real time.
class CameraDragger final : public Component {
public:
    // Being a member, this can name the private fields below.
    static void Describe(Type<CameraDragger>& type) {
        type.Field("restoreSpeed", &CameraDragger::restoreSpeed);
        type.Field("followTarget", &CameraDragger::followTarget).Required();
        type.Field("screenPositionOffset", &CameraDragger::screenPositionOffset);
        type.Field("onStartDragEventName", &CameraDragger::onStartDragEventName);
        type.Field("noGestures", &CameraDragger::noGestures);
        type.Method("OnReady", &CameraDragger::OnReady);
    }

    void OnReady(Ref<SceneObject>) { Log::Info("OnReady"); }

private:
    void OnCreate() override { _startPos = followTarget->LocalPosition(); }

    // Covers a share of the remaining distance each frame, so the motion slows as it nears the
    // start. At speed 5 and a frame of 0.02 s the share is 0.1: an offset of 10 becomes 9, then
    // 8.1. Unscaled time keeps it going while game time is slowed or stopped.
    void OnUpdate() override {
        const float fraction = Time::UnscaledDelta() * restoreSpeed;
        followTarget->SetLocalPosition(Lerp(followTarget->LocalPosition(), _startPos, fraction));
    }

    float restoreSpeed = 5;
    Ref<Transform> followTarget;
    // Content may give these; nothing reads them.
    Vec2 screenPositionOffset{0};
    std::string onStartDragEventName;
    bool noGestures = false;

    Vec3 _startPos{0};
};

}  // namespace game
