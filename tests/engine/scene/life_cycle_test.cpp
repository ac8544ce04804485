/*
 * Checks when the engine calls a component's life cycle methods, and in which order, as scenes are
 * built, stepped, replaced and ended. Teller components append a line to one shared list at each
 * moment, and the tests take that list and compare it whole. A test can also plan an action for a
 * moment, which lets it create, destroy or fail in the middle of a frame. The last tests cover
 * game time and the transforms of objects that change parents.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the Tellers of a test, so that calls on different objects stand in one order. TearDown
// empties it, or the next test would start with leftovers.
std::vector<std::string> story;

/// Tells what happens to it, and does what a test has planned for that moment.
class Teller : public Component {
public:
    // Actions by the name of the moment, such as "start" or "destroy".
    std::map<std::string, std::function<void()>> plans;

private:
    void Tell(const std::string& moment) {
        story.push_back(GetObject().Name() + ' ' + moment);
        // The plan leaves the map before it runs, so it runs once, even if it brings about the
        // same moment again or adds a new plan. The moment is written down first, so what the plan
        // causes follows it in the story.
        if (auto plan = plans.extract(moment)) plan.mapped()();
    }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnUpdate() override { Tell("update"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnQuit() override { Tell("quit"); }
};

class EarlyTeller final : public Teller {
public:
    // A lower order goes first, which puts this type ahead of a plain Teller wherever it stands in
    // the scene.
    static constexpr int ExecutionOrder = -1;
};

class LifeCycle : public EngineTest {
protected:
    void OnStarted() override { runtime->Types().Add<Teller, EarlyTeller>(); }
    void TearDown() override { story.clear(); }
    // Hands over the story and empties it, so the next check sees just what happened since.
    static std::vector<std::string> Told() { return std::exchange(story, {}); }
};

TEST_F(LifeCycle, ManagersGoFirstAndInactiveObjectsWait) {
    Build(R"(
- {name: a, components: [Teller]}
- {name: off, components: [Teller: {enabled: false}]}
- {name: hidden, active: false, components: [Teller]}
- {name: boss, components: [EarlyTeller]})");
    // A disabled component is created but not enabled. One on an inactive object is not even
    // created yet.
    EXPECT_THAT(Told(), ElementsAre("boss create", "boss enable", "a create", "a enable", "off create"));
    Step();
    EXPECT_THAT(Told(), ElementsAre("boss start", "a start", "boss update", "a update"));

    Get<Teller>("hidden")->GetObject().SetActive(true);
    Get<Teller>("a")->SetEnabled(false);
    Step();
    // SetActive and SetEnabled tell their news within the call. The start of the woken object
    // waits for the step, where it still comes before the updates.
    EXPECT_THAT(Told(), ElementsAre("hidden create", "hidden enable", "a disable", "hidden start",
                                    "boss update", "hidden update"));
}

TEST_F(LifeCycle, AComponentMadeDuringTheStartsJoinsThemInItsPlace) {
    Build("[{name: a, components: [Teller]}, {name: b, components: [Teller]}]");
    // The new component is created and enabled inside the start of a. Its order then puts its own
    // start ahead of b, which was already waiting.
    Get<Teller>("a")->plans["start"] = [] { SceneObject::Create("boss")->AddComponent<EarlyTeller>(); };
    // Throws away what Build caused, so the story begins with the step.
    Told();
    Step();
    EXPECT_THAT(Told(), ElementsAre("a start", "boss create", "boss enable", "boss start", "b start",
                                    "boss update", "a update", "b update"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndLeavesEverythingWholeMeanwhile) {
    const Ref<SceneObject> top =
        Build("{name: a, components: [Teller], children: [{name: boss, components: [EarlyTeller]}]}");
    const auto a = Get<Teller>("a"), boss = Get<Teller>("boss");
    Ref<SceneObject> lateChild;
    // Destroying twice, and destroying a component of an object that is going anyway, must still
    // give one disable and one destroy apiece.
    a->plans["update"] = [&] {
        top->Destroy();
        top->Destroy();
        boss->DestroyComponent();
    };
    a->plans["destroy"] = [&] {
        // The component of boss has been told of its end by now, yet its transform can still be
        // used. The late child is created and enabled, then goes in the same sweep without ever
        // starting.
        lateChild = SceneObject::Create("late", boss->GetTransform())->AddComponent<Teller>()->GetObject();
    };
    Told();
    Step();
    EXPECT_THAT(Told(), ElementsAre("boss start", "a start", "boss update", "a update", "boss disable",
                                    "boss destroy", "a disable", "a destroy", "late create", "late enable",
                                    "late disable", "late destroy"));
    EXPECT_FALSE(top || a || boss || lateChild);
    // A new object may take over what the old one left behind. The old reference must stay empty
    // and not pass for it.
    const Ref<SceneObject> successor = SceneObject::Create("successor");
    EXPECT_THROW(top->Name(), std::runtime_error);
    EXPECT_NE(top, successor);
}

TEST_F(LifeCycle, OneStepFailsAndTheGameGoesOn) {
    Build("{name: top, children: [{name: a, components: [Teller]}, {name: b, components: [Teller]}]}");
    Get<Teller>("a")->plans["update"] = [] { Ref<SceneObject>()->Destroy(); };
    Step();
    // The error is caught around one component's call and names the object's path and type, so b
    // still gets its update.
    EXPECT_THAT(TakeErrors(), ElementsAre("top/a (Teller): a reference to SceneObject was used while empty"));
    EXPECT_EQ(Told().back(), "b update");
}

TEST_F(LifeCycle, ALoadReplacesTheScenesButNotWhatIsKept) {
    AddFile("scenes/Next.yaml", "{name: next, components: [Teller]}");
    Build("[{name: a, components: [Teller]}, {name: kept, children: [{name: deep}]}]");
    // Only the child is kept. Its parent goes with the old scene, as the check for "kept" shows.
    FindObject("deep")->KeepAcrossScenes();
    Get<Teller>("a")->plans["destroy"] = [] { Stored().SetInt("Farewell", 1); };
    const auto load = Scenes::LoadInBackground("Next");
    load->allowActivation = false;
    Step(3);
    // A load that may not activate stops at 0.9, and its objects cannot be found, even among the
    // inactive ones.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(FindObject("next", Inactive::Include));

    Told();
    load->allowActivation = true;
    Step();
    EXPECT_THAT(Told(), ElementsAre("a disable", "a destroy", "next create", "next enable", "next start",
                                    "next update"));
    EXPECT_TRUE(load->isDone && FindObject("deep") && !FindObject("kept"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    Kill();
    // A kill saves nothing by itself, as a later test shows. The load must have saved the
    // settings, and after the old scene's destroy calls.
    EXPECT_EQ(Stored().GetInt("Farewell"), 1);
}

TEST_F(LifeCycle, ALoadThatFailsChangesNothing) {
    AddFile("scenes/Broken.yaml", "{name: x, components: [Nonsense]}");
    const Ref<SceneObject> old = Build("{name: a}");
    // One file holds an unknown type and the other path leads out of the scenes. Both loads fail
    // and the current scene stays.
    const auto broken = Scenes::Load("Broken"), outside = Scenes::Load("../project");
    Step();
    EXPECT_TRUE(broken->failed && outside->failed && old);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("scenes/Broken.yaml:1: unknown type 'Nonsense'", HasSubstr("no such file")));
}

TEST_F(LifeCycle, QuittingTellsEveryoneAndSavesWhereAKillDoesNeither) {
    static RunLocal<int> local;
    // The kill has to come first: after a quit the saved 2 would still be there, and the kill
    // could not show 0.
    for (const bool quits : {false, true}) {
        *local = 7;
        Make<Teller>()->plans["destroy"] = [] { Stored().SetInt("Last", 2); };
        Stored().SetInt("Last", 1);
        Told();
        quits ? Restart() : Kill();
        EXPECT_EQ(Told(), (quits ? std::vector<std::string>{"Teller quit", "Teller disable", "Teller destroy"}
                                 : std::vector<std::string>{}));
        // A quit saves after the destroy calls, so their 2 replaces the 1. A kill loses both.
        EXPECT_EQ(Stored().GetInt("Last"), quits ? 2 : 0);
        EXPECT_EQ(*local, 0);
    }
}

TEST_F(LifeCycle, PhysicsStepsFollowGameTimeAndAStallIsNotALeap) {
    int steps = 0;
    runtime->OnPhase(Phase::Physics, [&] { steps += Time::Delta() == Time::PhysicsStep; });
    Time::SetScale(2);
    Play(1);
    // One second at double speed is two seconds of game time, which makes 100 steps of 0.02. A
    // step counts only if Delta is exactly the step length.
    EXPECT_EQ(steps, 100);
    // A frame of 30 seconds moves the clock on by LongestFrame at most.
    runtime->Frame(30);
    EXPECT_NEAR(Time::RealNow(), 1 + Time::LongestFrame, 1e-4);
}

TEST_F(LifeCycle, AMovedObjectKeepsItsPlaceInTheWorld) {
    Build(
        "[{name: a, at: [1, 2, 3], children: [{name: b, at: [0, 0, 1]}]}, {name: c, at: [5, 0, 0], rotate: "
        "[0, 90, 0], scale: 2}]");
    Transform &a = FindObject("a")->GetTransform(), &b = FindObject("b")->GetTransform(),
              &c = FindObject("c")->GetTransform();
    a.SetParent(c);
    // In the world b stands at (1, 2, 3) + (0, 0, 1). The new parent is moved, turned and scaled,
    // so the local values must change to keep it there.
    EXPECT_LT(glm::distance(b.Position(), Vec3(1, 2, 4)), 1e-4f);
    EXPECT_LT(glm::distance(b.Forward(), axis::Forward), 1e-4f);
    c.Translate(axis::Up);
    EXPECT_LT(glm::distance(b.Position(), Vec3(1, 3, 4)), 1e-4f);
    // c is above a, which is above b, so this would close a circle.
    EXPECT_THROW(c.SetParent(b), std::invalid_argument);
}

}  // namespace
}  // namespace engine
