/*
 * Feeds a racer's state to its animator. `OnStart` finds both and listens to the racer's jump and
 * climb events; `OnUpdate` then writes the running parameters each frame. Without a racer it stays
 * idle.
 */
#include "game/race/racers/race_character_animator.h"

#include "game/race/racers/race_character.h"

namespace game {
namespace {

constexpr float DampTime = 0.1f;
constexpr float RunCycleLegOffset = 0.2f;

}  // namespace

void RaceCharacterAnimator::Describe(Type<RaceCharacterAnimator>& type) {
    type.Field("character", &RaceCharacterAnimator::character);
    type.Field("onClimbingEnded", &RaceCharacterAnimator::onClimbingEnded);
    type.Method("ClimbingEndTriggered", &RaceCharacterAnimator::ClimbingEndTriggered);
}

void RaceCharacterAnimator::OnStart() {
    _animator = GetComponent<Animator>();
    if (!character) character = GetComponentInParent<RaceCharacter>();
    if (!character) return;

    character->OnAlternateJump1.AddListener({this, [this] { _animator->SetTrigger("Jump1"); }});
    character->OnAlternateJump2.AddListener({this, [this] { _animator->SetTrigger("Jump2"); }});
    character->onClimbEnded.AddListener({this, &RaceCharacterAnimator::OnClimbingEnded});
    character->onClimbStart.AddListener({this, &RaceCharacterAnimator::OnClimbingStart});
}

// A smaller multiple of the pace divides the speed in each faster band: at a pace of 10, a speed
// of 6 gives 6 / 30 = 0.2, 10 gives 10 / 20 = 0.5 and 12 gives 12 / 15 = 0.8. A pace of 0 gives 0.
float RaceCharacterAnimator::GetForwardAmount() const {
    const float speed = character->Speed();
    const float pace = character->maxWalkSpeed;
    const float divisor = pace * (speed <= 0.75f * pace ? 3 : speed <= pace ? 2 : 1.5f);
    return divisor == 0 ? 0 : Clamp01(speed / divisor);
}

void RaceCharacterAnimator::OnUpdate() {
    if (!character) return;

    const RaceCharacter& racer = *character;
    Animator& animator = *_animator;
    // In the figure's own space, so that a `Turn` of 0 means moving where it faces.
    const Vec3 direction = glm::inverse(GetTransform().Rotation()) * racer.MovementDirection();
    const float forward =
        racer.useRootMotion && racer.GetRootMotionController() ? direction.z : GetForwardAmount();
    animator.SetFloat("Forward", forward, DampTime, Time::Delta());
    animator.SetFloat("Turn", std::atan2(direction.x, direction.z), DampTime, Time::Delta());
    animator.SetBool("OnGround", racer.IsGrounded());
    animator.SetBool("Crouch", racer.IsCrouching());
    if (racer.IsFalling()) animator.SetFloat("Jump", racer.Movement().velocity.y, DampTime, Time::Delta());
    if (racer.IsGrounded()) {
        // `JumpLeg` is written on the ground only, so a leap keeps the leg it began with. A cycle
        // time of 0.4 gives 0.6 and so the negative sign.
        const bool firstLegLeads = Repeat(animator.NormalizedTime() + RunCycleLegOffset, 1) < 0.5f;
        animator.SetFloat("JumpLeg", firstLegLeads ? forward : -forward);
    }
}

}  // namespace game
