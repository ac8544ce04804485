/*
 * Fills the caller's type registry with the engine's own types. Some are added here directly,
 * while the canvas, graphics and script groups have functions of their own that receive the same
 * registry. Nothing is kept here between calls.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas_system.h"
#include "engine/debug/debug_panel.h"
#include "engine/debug/repeat_button.h"
#include "engine/graphics/graphics_types.h"
#include "engine/input/drag_translate.h"
#include "engine/input/input_action.h"
#include "engine/kit/kit_config.h"
#include "engine/motion/leaning.h"
#include "engine/motion/moving_character.h"
#include "engine/physics/collider_button.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"
#include "engine/script/script_types.h"
#include "engine/tween/tween_animation.h"

namespace engine {

// A new engine type has to be added here or in one of the group functions, or content cannot name
// it. Add takes the types as template arguments, so a type added here also needs its header
// included above.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform>();
    RegisterCanvasTypes(types);
    types.Add<DebugPanel, DebugEntry, RepeatButton>();
    types.Add<InputActions, DragTranslate>();
    RegisterGraphicsTypes(types);
    types.Add<TweenAnimation>();
    types.Add<Animator, AnimatorController, AnimationClip>();
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, RigidBody, ColliderButton>();
    types.Add<Rigidbody2D, BoxCollider2D, CircleCollider2D, RelativeJoint2D>();
    types.Add<CharacterMovement, MovingCharacter, RootMotionController, Ladder, Leaning>();
    types.Add<AudioSource, AudioClip, AudioMixer, KitConfig>();
    RegisterScriptTypes(types);
}

}  // namespace engine
