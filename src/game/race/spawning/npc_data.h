#pragma once

#include "game/core/singletons/template_loader.h"

namespace game {

class Character;

/// The recipe of a bot. It wears a leg of about the current track's entry level, and races at that leg's
/// speed. Where a builder is given a template, such as a boss, that takes the place of the recipe's own.
struct NPCData {
    static void Describe(Type<NPCData>& type);

    /// A bot of the drag race.
    Ref<Character> Instantiate(const TemplateLoader& other = {}) const;
    /// A bot of the race with jumps.
    Ref<Character> InstantiateWithJumpsMechanic(const TemplateLoader& other = {}) const;
    void AddObstacleAvoidance(SceneObject& instance) const;
    static void AddRaceCharacterComponent(SceneObject& object);

    TemplateLoader Template;
    float Radius = 0.5f;
    float Height = 2;
    // The dodging in the drag race.
    float SpringConstant = 50;
    float DamperConstant = 17.5f;
    float MovementLength = 3;
    float SensorWidth = 35;
    Layer SensorLayer;

private:
    /// A runner that waits for the start, and keeps no jogger's pace.
    Character& InstantiateWaiting(const TemplateLoader& other) const;
};

}  // namespace game
