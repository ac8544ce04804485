/*
 * Scales a label by its distance along z: with the defaults, 20 metres ahead gives 2.5 and 0.75
 * behind gives 0.5.
 */
#include "game/running/joggers/name_tag_scaler.h"

#include "game/running/runner/character.h"

namespace game {

void NameTagScaler::OnLateUpdate() {
    const float ahead = GetTransform().Position().z - Character::Instance()->GetTransform().Position().z;
    const float size = ahead > 0 ? 1 + ahead * growthPerMetre : 1 + ahead / goneBehind;
    GetTransform().SetLocalScale(Vec3(Clamp(size, 0.0f, largest)));
}

}  // namespace game
