/*
 * Checks the character roster, the outfits worn by its figures and the purchase of outfit parts.
 * Some tests replace the roster with three small entries and then select, equip or buy through its
 * shared instance. Figures made for the gym have to show the equipped parts and accept props.
 */
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/meta/outfits/prop_selector_base.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/runner/character.h"
#include "support/game_test.h"

namespace game {
namespace {

class CharactersTest : public GameTest {
protected:
    // Call this before the roster is first used. B and C merge in everything from A except the ID.
    // The crown names a part that does not exist, and the cap is written in lower case although
    // the figure's part is called Cap.
    void UseSmallRoster() {
        AddFile("resources/CharacterSelectionData.yaml", R"(
CharacterSelectionData:
  characters:
    - &first
      ID: A
      Template: Characters/Man
      AnimatorControllers: [{SportID: RUNNER, AnimatorController: Figures/Controllers/Runner}]
      OutfitDataSo:
        - OutfitDataSO:
            objects:
              - {ID: cap, Default: true, Price: 5, ObjectsNames: cap}
              - {ID: crown, Price: 200, ObjectsNames: [Crown, NoSuchPart]}
              - {ID: wizard, Price: 50, UnlockLevel: 9, ObjectsNames: Wizard}
    - {<<: *first, ID: B}
    - {<<: *first, ID: C}
)");
    }

    static CharacterSelectionData& Roster() { return *CharacterSelectionData::Instance(); }
};

TEST_F(CharactersTest, TheSelectionGoesRoundAndAnUnknownOneGivesTheFirst) {
    UseSmallRoster();
    EXPECT_EQ(Roster().GetCurrentCharacter().ID, "A");
    // Going back from the first wraps to the last, and going on from there wraps to the first
    // again.
    Roster().SetPrevious();
    EXPECT_EQ(Roster().SelectedCharacterID(), "C");
    Roster().SetNext();
    EXPECT_EQ(Roster().SelectedCharacterID(), "A");
    Roster().SetNext();
    EXPECT_EQ(Roster().GetCurrentCharacter().ID, "B");
}

TEST_F(CharactersTest, AFigureShowsWhatIsEquippedOrElseTheDefault) {
    UseSmallRoster();
    const auto& outfits = Roster().Item(0).OutfitDataSo[0]->objects;
    const auto figure = Roster().Item(0).InstantiateForGym();
    // Joins the names of the active parts in child order, so "CapCrown" means that both are
    // visible.
    const auto shown = [&] {
        std::string names;
        for (const auto& part : figure->FindDescendant("Outfit")->Children())
            names += part->ActiveSelf() ? part->Name() : "";
        return names;
    };
    Step();
    outfits[1].Equip(true);
    // No step lies between equipping and looking, so the figure has to change at once. The default
    // stays on beside the crown until it is taken off.
    EXPECT_EQ(shown(), "CapCrown");
    outfits[0].Equip(false);
    EXPECT_EQ(shown(), "Crown");
    outfits[1].Equip(false);
    // Nothing is equipped any more, so the default comes back although it was itself taken off
    // before.
    EXPECT_EQ(shown(), "Cap");
}

TEST_F(CharactersTest, AnOutfitIsOnlyOwnedOncePaidFor) {
    UseSmallRoster();
    const auto& outfits = Roster().Item(0).OutfitDataSo[0]->objects;
    const auto gems = CurrencyController::Instance()->GetCurrency<Gems>();
    gems->SetCurrent(199);
    // 199 gems would cover the price of 50, so the refusal comes from the unlock level.
    EXPECT_FALSE(outfits[2].CanBuy()) << "locked";
    outfits[1].Buy();
    EXPECT_FALSE(outfits[1].Bought());
    gems->Add(1);
    outfits[1].Buy();
    EXPECT_EQ(gems->Current(), 0);
    EXPECT_EQ(Roster().LastBoughtGemsPrice(), 200);
    // The cap was never paid for, but as a default it counts as owned, so its 5 is the lowest
    // price.
    EXPECT_EQ(Roster().LeastBoughtGemsPrice(), 5);
}

TEST_F(CharactersTest, AGymFigureStaysPutCountsNothingAndTakesProps) {
    for (const CharacterData& character : Roster().Characters()) {
        const auto figure = character.InstantiateForGym();
        Play(1);
        EXPECT_EQ(figure->GetTransform().Position(), Vec3(0));
        EXPECT_FALSE(figure->GetComponent<CheckPointsController>());

        const auto prop = SceneObject::Create("Baton");
        Character::Instance()->AttachInstance("NoSuchBone", prop, Vec3(0), NoRotation);
        // An unknown bone leaves the prop without a parent instead of hanging it on the figure's
        // root.
        EXPECT_FALSE(prop->Parent());
        Character::Instance()->AttachInstance("HandR", prop, Vec3(0), NoRotation);
        // The shared character has to be the figure made in this pass, even while those of earlier
        // passes are still around.
        EXPECT_EQ(prop->Parent(), figure->FindDescendant("HandR"));
    }
}

}  // namespace
}  // namespace game
