/*
 * Checks when tutorial hints appear and how their counts last from one session to the next. Each
 * test builds a small scene from text, with a component under test and usually a hidden hint,
 * triggers the component by hand and looks whether the hint became active. Restart or Kill then
 * ends the session, and building the same scene again shows what was remembered.
 */
#include "game/meta/tutorials/activators.h"
#include "game/meta/tutorials/button_tutorial_base.h"
#include "support/game_test.h"

namespace game {
namespace {

class Tutorials : public GameTest {
protected:
    // The hint starts inactive, so finding it proves that the component turned it on. Doubled
    // braces stand for single ones in the format string.
    void BuildWithHint(std::string_view component) {
        Build(fmt::format("[{{name: Owner, components: [{}]}}, {{name: Hint, active: false}}]", component));
        Step();
    }
    static bool HintShows() { return static_cast<bool>(FindObject("Hint")); }
};

TEST_F(Tutorials, AOneTimeHintWaitsForItsValidationAndStaysAwayAfterwards) {
    // The component starts disabled, so that it cannot act before its validation has been set.
    constexpr auto Once = "ActivateOnce: {enabled: false, targetObject: Hint, activationKey: Seen}";
    for (const bool firstTime : {true, false}) {
        BuildWithHint(Once);
        bool due = false;
        const auto once = Get<ActivateOnce>("Owner");
        once->SetExternalValidation([&due] { return due; });
        once->TryEnableComponent();
        EXPECT_FALSE(HintShows());
        due = true;
        once->TryEnableComponent();
        // The second round runs after a restart with the same key, and the hint stays away even
        // though the validation agrees.
        EXPECT_EQ(HintShows(), firstTime);
        Restart();
    }
}

TEST_F(Tutorials, ACountedHintShowsOnItsOccasionAlone) {
    // The hint appears on the second visit alone, so the count has to outlast each Kill.
    for (const bool shows : {false, true, false}) {
        BuildWithHint("ActivateCount: {targetObject: Hint, activationKey: Visits}");
        Get<ActivateCount>("Owner")->TryActivate();
        EXPECT_EQ(HintShows(), shows);
        Kill();
    }
}

TEST_F(Tutorials, AnUnfinishedButtonTutorialShowsOnceMore) {
    constexpr auto Tutorial =
        "ButtonTutorialBase: {guid: a, thresholdInclusive: 2, displayTutorial: {target: Hint, call: "
        "SetActive, with: true}}";
    BuildWithHint(Tutorial);
    EXPECT_FALSE(HintShows());
    Get<ButtonTutorialBase>("Owner")->StartTutorial();
    EXPECT_TRUE(HintShows());
    // With the start above, that makes three unfinished sessions against a threshold of 2: the
    // hint shows in the first two and not in the third.
    for (const bool shows : {true, false}) {
        Restart();
        BuildWithHint(Tutorial);
        Get<ButtonTutorialBase>("Owner")->StartTutorial();
        EXPECT_EQ(HintShows(), shows);
    }
}

TEST_F(Tutorials, OnlyTheFirstTapOfASessionCounts) {
    BuildWithHint("ButtonTutorialBuyAndAllowMultipleSessionTaps: {guid: a, thresholdInclusive: 5}");
    for (int tap = 0; tap < 3; ++tap) Get<ButtonTutorialBase>("Owner")->CompleteTutorial();
    EXPECT_EQ(Stored().GetInt("SavedKeyThing_a"), 1);
}

TEST_F(Tutorials, ARandomChildIsOneWithAModel) {
    const Ref<SceneObject> hats = Build(R"(
- name: Hats
  components: [EnableAnyChildren: {parent: .}]
  children: [{name: A, model: {sphere: 1}}, {name: B}, {name: C, model: {sphere: 1}}]
)");
    // B, which has no model, is not among the children, so Child(1) below is C.
    ASSERT_EQ(hats->ChildCount(), 2);
    std::set<std::pair<bool, bool>> seen;
    for (int i = 0; i < 40; ++i) {
        // Switching the parent off and on makes the component choose again, with both hats first
        // put back to active.
        hats->SetActive(false);
        for (const auto& hat : hats->Children()) hat->SetActive(true);
        hats->SetActive(true);
        seen.emplace(hats->Child(0).ActiveSelf(), hats->Child(1).ActiveSelf());
    }
    // The choice is random, hence the many rounds. One hat or both may be left on, but not
    // neither.
    EXPECT_EQ(seen, (std::set<std::pair<bool, bool>>{{true, true}, {true, false}, {false, true}}));
}

}  // namespace

}  // namespace game
