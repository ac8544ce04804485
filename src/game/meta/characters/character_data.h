#pragma once

#include "engine/animation/animator_controller.h"
#include "game/core/singletons/template_loader.h"
#include "game/meta/outfits/outfit_data_so.h"

namespace game {

/// One character of the roster: its figure, animations and outfits. It builds the player's object for
/// each kind of scene.
struct CharacterData {
    struct SportAnimatorController {
        static void Describe(Type<SportAnimatorController>& type);

        std::string SportID;
        Ref<engine::AnimatorController> AnimatorController;
    };

    static void Describe(Type<CharacterData>& type);

    /// The parts that its figure shows.
    std::vector<std::string> CurrentOutfitsData() const;
    /// For a sport that has none, the first.
    Ref<AnimatorController> GetSportAnimatorController(std::string_view sportID) const;

    /// The runner of the endless run.
    Ref<SceneObject> Instantiate() const { return Template.InstantiateTemplate(); }
    /// A figure that stays where it is put, counts no miles and shows no payouts.
    Ref<SceneObject> InstantiateForGym() const;
    /// The player of the drag race.
    Ref<SceneObject> InstantiateForOldRace() const;
    Ref<SceneObject> InstantiateForRace() const { return InstantiateForOldRace(); }
    /// The player of the race with jumps, at the speed of the leg that it wears now.
    Ref<SceneObject> InstantiateForRaceWithJumps() const;

    std::string ID;
    std::string IdleBoolParameterName;  ///< Puts it in its pose for the selection screens.
    TemplateLoader Template;
    Color SelectionColor = Color::White();
    std::vector<SportAnimatorController> AnimatorControllers;
    std::vector<Ref<OutfitDataSO>> OutfitDataSo;
};

}  // namespace game
