/*
 * Marks the object to outlive scene loads, then destroys it if its name was taken before.
 */
#include "game/core/singletons/persist_across_scenes.h"

namespace game {

void PersistAcrossScenes::Describe(Type<PersistAcrossScenes>& type) {
    type.Field("destroyIfPresent", &PersistAcrossScenes::destroyIfPresent);
}

void PersistAcrossScenes::OnCreate() {
    GetObject().KeepAcrossScenes();
    DestroyIfNeeded();
}

void PersistAcrossScenes::DestroyIfNeeded() {
    // The flag is tested first, so an object without it never claims its name.
    if (destroyIfPresent && !Names->insert(GetObject().Name()).second) GetObject().Destroy();
}

}  // namespace game
