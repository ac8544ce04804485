#pragma once

#include "game/running/runner/character.h"

namespace game {

/// One body variant of a model: the meshes that it shows and the scales of its bones.
struct SelectionData {
    static void Describe(Type<SelectionData>& type);

    const std::string& ID() const { return id; }
    void Apply(const SceneObject& model) const;
    void Deactivate() const;

    std::string id;
    std::string idleBoolParameterName;
    std::vector<Ref<SceneObject>> meshes;
    std::vector<BonesData> bones;
};

/// Switches a single model between body variants, where the roster has a template for each character.
class CharacterSelectionController final : public Component {
public:
    static void Describe(Type<CharacterSelectionController>& type);

    static bool HaveSelectedCharacter() { return true; }
    static std::string SelectedCharacterID();

    /// Of the active variant.
    const std::string& ID() const { return _id; }
    int Count() const { return static_cast<int>(selectionOptions.size()); }
    const std::vector<SelectionData>& SelectionOptions() const { return selectionOptions; }
    const SelectionData& Item(int index) const { return selectionOptions.at(index); }

    void Activate(std::string_view id);
    void ActivateMan() { Activate("Man"); }
    void ActivateWomen() { Activate("Woman"); }
    /// The man, whatever is stored.
    void ActivateSelectedCharacter() { ActivateMan(); }
    /// Stores the active variant as the player's choice.
    void SetAsCharacter() const;

private:
    void OnCreate() override;

    std::vector<SelectionData> selectionOptions;

    std::string _id;
};

}  // namespace game
