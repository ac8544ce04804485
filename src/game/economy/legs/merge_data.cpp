/*
 * Describes one leg and links it to others by ID. The links are resolved on each call through the
 * current sport's catalogue, so a record gives right answers only while its own sport is current.
 */
#include "game/economy/legs/merge_data.h"

#include "engine/text/format.h"
#include "game/economy/merging/mergeable_slot.h"
#include "game/meta/sports/sports_so.h"

namespace game {

void MergeData::Describe(Type<MergeData>& type) {
    type.Field("ID", &MergeData::ID).Required();
    type.Field("Level", &MergeData::Level).Required();
    type.Field("MergeResultID", &MergeData::MergeResultID);
    type.Field("Name", &MergeData::Name).Required();
    // JSON records do not carry this member, so legs loaded from JSON have no footwear.
    type.Field("FeetWearName", &MergeData::FeetWearName);
    type.Field("Speed", &MergeData::Speed);
    type.Field("SpeedBoostMultiplier", &MergeData::SpeedBoostMultiplier);
    type.Field("DistancePayout", &MergeData::DistancePayout);
    type.Field("PriceIncrement", &MergeData::PriceIncrement);
}

const MergeData* MergeData::MergeResult() const {
    // An ID that matches no leg yields null, which callers must expect.
    return CurrentSport().LegsData->Get(MergeResultID);
}

const TemplateLoader& MergeData::Template() {
    return CurrentSport().LegsData->LegTemplate;
}

void MergeData::Init(SceneObject& object) const {
    // Hands over this record's address, so call it on a catalogue's record and not on a temporary.
    // The object needs a `MergeableSlot`.
    object.GetComponent<MergeableSlot>()->SetMergeData(this);
}

std::string MergeData::ToString() const {
    // The top leg has no result and prints an empty one.
    const MergeData* result = MergeResult();
    return Format("ID:{0} - NAME: {1}- LEVEL:{2}- RESULT:{3}- SPEED:{4}- BOOST:{5}- DPAYOUT:{6}- PRICE:{7}",
                  ID, Name, Level, result ? result->ID : "", Speed, SpeedBoostMultiplier, DistancePayout,
                  PriceIncrement);
}

}  // namespace game
