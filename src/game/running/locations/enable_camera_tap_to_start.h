#pragma once

#include "game/meta/characters/character_selection_data.h"
#include "game/meta/sports/sports_so.h"

namespace game {

/// Shows the opening camera until the player has chosen a character. After that it hides it, in the
/// locations that start with a tap.
class EnableCameraTapToStart final : public Component {
public:
    static void Describe(Type<EnableCameraTapToStart>& type) {
        type.Field("cameraObject", &EnableCameraTapToStart::cameraObject).Required();
    }

private:
    void OnCreate() override {
        const bool choosing = !CharacterSelectionData::HaveSelectedCharacter();
        if (choosing || CurrentSport().RaceLocations->CurrentLocation().TapToStartEnabled)
            cameraObject->SetActive(choosing);
    }

    Ref<SceneObject> cameraObject;
};

}  // namespace game
