/*
 * Plays the bomb mini-game as a player would, by taps on the 3D parts, and checks that the list of
 * remaining steps, the slot icons and the end panels agree. The fixture loads the scene and finds
 * the bomb afresh on each call. The first entry of the step list is the part to press now, and a
 * right tap takes it off the list, so helpers that read it need a list that isn't empty. The last
 * case builds a small bomb of its own to check how sequences are drawn.
 */
#include <set>

#include "engine/canvas/widgets.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "game/ui/mini_games/bomb_sequence.h"
#include "support/playing_test.h"

namespace game {
namespace {

using Sequence = BombSequence::Sequence;

class BombGame : public PlayingTest {
protected:
    void OnStarted() override {
        PlayingTest::OnStarted();
        Load("BombGame");
    }

    static BombSequence& Bomb() { return *Get<BombSequence>("BombGame"); }
    static std::string PartOf(Sequence input) { return std::string(EnumName(input)); }
    // The front entry is copied out, so the value stays good after a tap has removed that entry.
    static Sequence Current() { return Bomb().BombSequenceSteps().front().sequence; }
    /// Any part but the current one.
    static Sequence Wrong() {
        // The red cable serves as the wrong answer unless it is the right one; then the blue
        // button does.
        return Current() == Sequence::RedCable ? Sequence::BlueButton : Sequence::RedCable;
    }

    /// Taps the part where the player sees it, once the bomb has turned.
    void TapPart(Sequence input) {
        // The wait comes before the position is read: the bomb turns for each step, and a point
        // taken during the turn would miss the part.
        Play(0.6f);
        const Vec3 part = FindObject(PartOf(input))->GetTransform().Position();
        Tap(Get<Camera>("Camera")->WorldToScreenPoint(part));
    }
    static bool Shown(std::string_view path) { return FindObject(path) != nullptr; }
    static std::string_view IconOf(int slot) {
        return Get<Image>(fmt::format("Slot{}/Frame/Icon", slot))->GetSprite().Name();
    }
};

TEST_F(BombGame, FiveDistinctPartsAreDrawnAndTheRightOrderDefusesTheBomb) {
    std::set<Sequence> drawn;
    for (const auto& step : Bomb().BombSequenceSteps()) drawn.insert(step.sequence);
    // The set drops repeats, so a sequence such as red, red, green would give a size of 2 here.
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_EQ(IconOf(1), "mini_games/hidden_step");

    TapPart(Current());
    EXPECT_EQ(Bomb().BombSequenceSteps().size(), 5u) << "no input counts before the start";

    Tap("Start");
    EXPECT_FALSE(Shown("Start"));
    for (int slot = 0; slot < 5; ++slot) {
        // A copy, not a reference: the tap below removes this entry, and the step's fields are
        // needed until then.
        const BombSequence::BombSequenceStep step = Bomb().BombSequenceSteps().front();
        EXPECT_EQ(Get<Image>(fmt::format("Slot{}/Frame/Icon", slot))->GetColor(), step.color);
        Play(0.6f);
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.9999 allows about 1.6 degrees between the two.
        EXPECT_GT(
            std::abs(glm::dot(FindObject("Bomb")->GetTransform().LocalRotation(), FromEuler(step.rotation))),
            0.9999f);
        TapPart(step.sequence);
        EXPECT_EQ(IconOf(slot), "icons/check");
    }
    EXPECT_TRUE(Bomb().BombSequenceSteps().empty());
    EXPECT_FALSE(Bomb().Active());
    EXPECT_TRUE(Shown("Defused") && !Shown("Boom"));

    Tap("Defused/Again");
    EXPECT_EQ(Bomb().BombSequenceSteps().size(), 5u);
    EXPECT_EQ(IconOf(1), "mini_games/hidden_step");
    EXPECT_TRUE(Shown("Start") && !Shown("Defused"));
}

TEST_F(BombGame, AWrongPartSetsTheBombOffAndNothingCountsAfterwards) {
    Tap("Start");
    TapPart(Wrong());
    EXPECT_TRUE(Shown("Boom") && Shown("Blast"));
    EXPECT_FALSE(Bomb().Active());

    // The wrong tap took nothing off the list, so there is still a front entry to read, and even
    // the right part must now leave all five steps in place.
    const Sequence right = Current();
    TapPart(right);
    EXPECT_EQ(Bomb().BombSequenceSteps().size(), 5u);
    EXPECT_NE(IconOf(0), "icons/check");
}

TEST_F(BombGame, TheHintFlashesTheOutlineOfTheCurrentPartOnly) {
    const Sequence first = Current();
    const auto outline = [](Sequence input) {
        return FindObject(PartOf(input))->GetComponent<MeshRenderer>()->GetSurface().outlineWidth;
    };
    Tap("Start");
    Play(0.2f);
    EXPECT_GT(outline(first), 0.03f);
    EXPECT_EQ(outline(Wrong()), 0);
    Play(1.6f);
    EXPECT_EQ(outline(first), 0);
}

TEST_F(BombGame, ASequenceIsNeverLongerThanItsCandidates) {
    const auto bomb = Build(R"(
- name: Small
  components:
    - BombSequence:
        sequencesQty: 5
        bombSequenceSteps: [{sequence: RedCable}, {sequence: GreenCable}]
)")
                          ->GetComponent<BombSequence>();
    std::vector<int> created;
    std::set<Sequence> firsts;
    // Added after Build, so the draw made while building isn't counted and the twelve rounds below
    // give exactly twelve entries.
    bomb->OnBombSequenceCreated.AddListener(
        {bomb.Get(), [&created](int count) { created.push_back(count); }});
    for (int i = 0; i < 12; ++i) {
        // Switching the component off and on draws a new sequence. Five steps are asked for with
        // two candidates, so each announced length is 2.
        bomb->SetEnabled(false);
        bomb->SetEnabled(true);
        firsts.insert(bomb->BombSequenceSteps().front().sequence);
    }
    EXPECT_EQ(created, std::vector<int>(12, 2));
    // With two equally likely first parts, twelve draws would all start alike about once in 2048
    // runs.
    EXPECT_EQ(firsts.size(), 2u) << "the order is drawn afresh";
}

}  // namespace
}  // namespace game
