#pragma once

#include "game/core/singletons/template_loader.h"

namespace game {

/// One leg of a catalogue. What it looks up, it looks up in the current sport.
struct MergeData {
    static void Describe(Type<MergeData>& type);

    /// What two of this leg merge into; null for the top leg.
    const MergeData* MergeResult() const;
    /// The one template that shows every leg of the sport on the board.
    static const TemplateLoader& Template();
    static Ref<SceneObject> GetTemplate() { return Template().TemplateObject(); }
    /// Also the name of the pool of leg objects.
    static const std::string& TemplateName() { return GetTemplate()->Name(); }
    /// Has a copy of that template show this leg.
    void Init(SceneObject& object) const;
    std::string ToString() const;

    void JsonMembers(auto&& member) {
        member("ID", ID);
        member("Level", Level);
        member("MergeResultID", MergeResultID);
        member("Name", Name);
        member("Speed", Speed);
        member("SpeedBoostMultiplier", SpeedBoostMultiplier);
        member("DistancePayout", DistancePayout);
        member("PriceIncrement", PriceIncrement);
    }

    std::string ID;  ///< `Level` as a decimal text.
    int Level = 0;
    std::string MergeResultID;
    std::string Name;          ///< Of the leg's model.
    std::string FeetWearName;  ///< Of a second model that goes with it, if any.
    float Speed = 0;           ///< Added to the runner's base speed.
    float SpeedBoostMultiplier = 0;
    int DistancePayout = 0;
    int PriceIncrement = 0;  ///< The price step from this level up; 0 keeps that of the levels below.
};

}  // namespace game
