/*
 * Checks scripts written in scene files: triggers that react to events, the conditions and
 * instructions they run, and what ends them. A test builds an object with a Trigger and a
 * Notebook, sets the trigger off by a signal, a call or the passing of time, and reads the text
 * that the script noted down. The order of the letters then tells which instructions ran and when.
 * Variables, settings and the pool of instances are checked through the same scripts.
 */
#include "engine/script/script.h"

#include "engine/canvas/controls/button.h"
#include "engine/script/save_slot.h"
#include "engine/script/script_pool.h"
#include "support/engine_test.h"

namespace engine {
namespace {
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what scripts tell it.
class Notebook final : public Component {
public:
    // These names are what scene texts use to set fields, call methods and read values, so they
    // have to match the YAML in the tests.
    static void Describe(Type<Notebook>& type) {
        type.Field("level", &Notebook::level);
        type.Field("actions", &Notebook::actions);
        type.Field("object", &Notebook::object);
        type.Method("Note", &Notebook::Note);
        type.Method("NoteNumber", &Notebook::NoteNumber);
        type.Method("NoteObject", &Notebook::NoteObject);
    }

    void Note(const std::string& text) { notes += text; }
    void NoteNumber(int number) { notes += std::to_string(number); }
    // The reference has to be set, since using an empty one throws.
    void NoteObject(Ref<SceneObject> other) { notes += other->Name(); }

    int level = 0;
    ActionList actions;
    ObjectSource object;
    std::string notes;
};

class Scripts : public EngineTest {
protected:
    void OnStarted() override { runtime->Types().Add<Notebook>(); }

    /// An object "Book" with a notebook at level 3, a child "Lamp", and one trigger with these fields.
    void BuildTrigger(const std::string& fields) {
        // Each call makes a new Notebook, so its notes start empty, and `book` then points to the
        // latest one.
        book =
            Build("- {name: Book, children: [{name: Lamp}], components: [Notebook: {level: 3}, Trigger: {" +
                  fields + "}]}")
                ->GetComponent<Notebook>();
    }
    // Without an invoker, a script that asks for $target gets its own object.
    static void Raise(const char* signal, Ref<SceneObject> invoker = {}) { Signal(signal).Raise(invoker); }

    Ref<Notebook> book;
};

TEST_F(Scripts, InstructionsRunInOrderAndWait) {
    BuildTrigger(
        R"(on: OnStart, do: [{call: Note, with: a}, Wait: {seconds: 1, real: true}, Deactivate: Lamp, Wait: 1,
        {call: Note, with: b}, WaitUntil: {IsActive: Lamp}, WaitFrames, WaitEndOfFrame, {call: Note, with: c}])");
    Time::SetScale(0);
    // The clock of the game stands still, but the first wait counts real time. At 0.9 of its 1
    // second the lamp must still be on.
    Play(0.9f);
    EXPECT_TRUE(FindObject("Lamp"));
    Play(2);
    EXPECT_FALSE(FindObject("Lamp"));
    // The second wait counts game time, which does not pass at scale 0, so "b" stays out however
    // long this plays.
    EXPECT_EQ(book->notes, "a");
    Time::SetScale(1);
    Play(2);
    EXPECT_EQ(book->notes, "ab");
    // An inactive object is found only on request. Waking the lamp ends WaitUntil, and two steps
    // cover the waits for a frame and for its end.
    FindObject("Lamp", Inactive::Include)->SetActive(true);
    Step(2);
    EXPECT_EQ(book->notes, "abc");
}

TEST_F(Scripts, ConditionsChooseTheBranch) {
    Stored().SetInt("Cups", 7);
    Stored().SetString("Price", "abc");
    // Each case runs a script that notes y or n. The level is 3 and Cups is 7, so >= holds and <
    // does not. $value is the number given to the run, and an unset variable counts as false.
    // Conditions in a list must all hold, while one is enough for Any: without a player, IsActive
    // fails and Not turns that into a yes.
    const std::pair<std::string, const char*> cases[] = {
        {"{Is: [{Get: [., Notebook.level]}, '>=', 3]}", "y"},
        {"{Is: [{Stored: Cups}, <, 7]}", "n"},
        // A setting of another type reads as absent, as it does through the typed getters.
        {"{Is: [{Stored: Price}, =, 0]}", "y"},
        {"{Is: {Stored: Price}}", "n"},
        {"{Is: [$value, =, 5]}", "y"},
        {"{Is: $unset}", "n"},
        {"{Is: [{Random: [2, 3]}, '>', 1.9]}", "y"},
        {"[Once, Chance: 0]", "n"},
        {"{Any: [Chance: 0, Not: {IsActive: $player}]}", "y"},
    };
    for (const auto& [conditions, expected] : cases) {
        BuildTrigger("do: {if: " + conditions +
                     ", then: {call: Note, with: y}, else: {call: Note, with: n}}");
        book->GetComponent<Trigger>()->RunWithNumber(5);
        EXPECT_EQ(book->notes, expected) << conditions;
    }
    // Two cases read Price as a number, but the mismatch is logged once.
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("Price")).Times(1));
}

TEST_F(Scripts, ASignalReachesEnabledTriggersAsOftenAsTheirCooldownAllows) {
    BuildTrigger("on: {OnSignal: Ping}, if: {Cooldown: 1}, do: {call: NoteObject, with: $target}");
    Raise("Ping", FindObject("Lamp"));
    // This comes within the cooldown of one second and is dropped.
    Raise("Ping");
    Play(1.1f);
    Raise("Other");
    Raise("Ping");
    // The cooldown runs out again here, so that only the disabled trigger can hold back the last
    // signal.
    Play(1.1f);
    book->GetComponent<Trigger>()->SetEnabled(false);
    Raise("Ping");
    EXPECT_EQ(book->notes, "LampBook");
}

TEST_F(Scripts, AClickRunsTheTriggerOfItsButton) {
    const auto buy = Build("- {name: Buy, components: [Button, Trigger: {on: OnClick, do: Deactivate}]}");
    // Deactivate without a name acts on the object that carries the trigger.
    buy->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(buy->ActiveSelf());
}

TEST_F(Scripts, OverlapDecidesWhatASecondEventDoes) {
    // A run notes "a" at once and "b" a second later, and the second signal comes after half a
    // second. Ignore drops it, giving "ab". Restart gives up the first run before its "b", giving
    // "aab". Parallel lets both finish, giving "aabb".
    for (const auto& [overlap, expected] :
         {std::pair{"Ignore", "ab"}, {"Restart", "aab"}, {"Parallel", "aabb"}}) {
        BuildTrigger(std::string("on: {OnSignal: Go}, do: [{call: Note, with: a}, Wait: 1, {call: Note, "
                                 "with: b}], overlap: ") +
                     overlap);
        Raise("Go");
        Play(0.5f);
        Raise("Go");
        Play(2);
        EXPECT_EQ(book->notes, expected);
    }
}

TEST_F(Scripts, AScriptThatTriggersItselfComesToAnEnd) {
    BuildTrigger("on: {OnSignal: Echo}, do: [{call: Note, with: a}, RaiseSignal: Echo]");
    Raise("Echo");
    // The script is still running when it raises its own signal, so the second event is ignored.
    EXPECT_EQ(book->notes, "a");
    BuildTrigger("on: {OnSignal: Loop}, overlap: Restart, do: {RaiseSignal: Loop}");
    // With Restart each signal would begin the script anew without end. The engine must break this
    // off with an error inside this very call, as no step follows.
    Raise("Loop");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("keeps triggering itself")));
}

TEST_F(Scripts, ACopyActsOnItsOwnObjects) {
    AddFile("resources/Blinker.yaml", R"(
children: [{name: Light}]
components:
  - Notebook: {object: Light, actions: [{call: NoteObject, with: $self}, Deactivate: Light]}
  - Trigger: {on: {OnInterval: 1}, do: {call: NoteNumber, with: {Get: [., level]}}}
)");
    const auto original = Resources::Load<Notebook>("Blinker");
    const auto first = Instantiate(original);
    const auto second = Instantiate(original);
    // Set on one copy after both were made. Over 2.5 seconds the interval fires twice, so this
    // copy notes "44" and the other "00".
    second->level = 4;
    first->actions.Start(first->GetObject());
    Play(2.5f);
    EXPECT_EQ(first->notes, "Blinker(Clone)00");
    EXPECT_EQ(second->notes, "44");
    // Each copy must find the Light below itself. Were the name bound to the original or to one
    // copy, switching off one light would show in the wrong place.
    EXPECT_FALSE(first->object.Get(first->GetObject())->ActiveSelf());
    EXPECT_TRUE(second->object.Get(second->GetObject())->ActiveSelf());
}

TEST_F(Scripts, AScriptEndsWithItsObjectItsComponentOrItsScene) {
    AddFile("scenes/Empty.yaml", "[]");
    // Three ways to end a script: its object destroys itself, its components are removed, or the
    // scene is replaced. In the first, the script has further instructions after its own Destroy,
    // and they must not run either.
    const std::vector<std::function<void()>> ends = {
        [] { Raise("Die"); },
        [] { Get<Trigger>("Doomed")->DestroyComponent(), Get<Notebook>("Doomed")->DestroyComponent(); },
        [] { Scenes::Load("Empty"); },
    };
    for (const auto& end : ends) {
        const auto doomed = Build(R"(
- name: Doomed
  components:
    - Notebook: {actions: &late [{if: Once, then: {Wait: 0.2}}, SetVariable: {name: late, to: 1}]}
    - Trigger: {on: OnStart, do: *late}
    - Trigger: {on: {OnSignal: Die}, do: [Destroy, WaitFrames: 2, SetVariable: {name: late, to: 1}]}
    - Trigger: {on: OnDisable, do: [WaitFrames, SetVariable: {name: late, to: 1}]}
)");
        // The action list is started by hand and the same list runs from the trigger on start.
        // After the step both are in a wait inside a branch.
        doomed->GetComponent<Notebook>()->actions.Start(*doomed);
        Step();
        end();
        // Longer than the wait of 0.2 seconds, so a script that lived on would have set the
        // variable by now. The message gives the index of the failing case.
        Play(0.5f);
        EXPECT_EQ(SaveSlot::Current().Get("late"), 0) << &end - ends.data();
    }
}

TEST_F(Scripts, SavedVariablesComeBackAsTheyWereLastSaved) {
    BuildTrigger(
        "do: [SetVariable: {name: runs, add: 1, saved: true}, SetVariable: {name: copy, to: $runs}]");
    const auto trigger = book->GetComponent<Trigger>();
    trigger->Run();
    trigger->Run();
    // At this point `runs` is 2. The third run raises it to 3 in memory alone, so the restart
    // brings back 2. The variable `copy` was not marked as saved and starts again at 0.
    SaveSlot::Current().Save();
    trigger->Run();
    EXPECT_EQ(SaveSlot::Current().Get("copy"), 3);
    Restart();
    EXPECT_EQ(SaveSlot::Current().Get("runs"), 2);
    EXPECT_EQ(SaveSlot::Current().Get("copy"), 0);
    // Clearing must reach the saved values too, since no Save is called before the restart.
    BuildTrigger("on: OnEnable, do: ClearVariables");
    Restart();
    EXPECT_EQ(SaveSlot::Current().Get("runs"), 0);
}

TEST_F(Scripts, ThePoolReusesAnInstanceOnlyOnceItIsInactive) {
    AddFile("resources/Spark.yaml", "{tag: Spark}");
    BuildTrigger("on: OnEnable, do: {Instantiate: {template: Spark, offset: [0, 2, 0], seconds: 1}}");
    const auto spark = Resources::Load<SceneObject>("Spark");
    const auto first = FindWithTag("Spark");
    EXPECT_EQ(first->GetTransform().Position(), Vec3(0, 2, 0));
    // The first instance is still active, so the pool has to make another one.
    const auto second = TakeFromScriptPool(spark, 1);
    EXPECT_NE(second, first);
    second->SetActive(false);
    // Taken again without a time limit. The limit of one second from its earlier use must not
    // switch it off now, which the last check makes sure of.
    EXPECT_EQ(TakeFromScriptPool(spark), second);
    Play(1.1f);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(Scripts, BrokenScriptsAreErrorsWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"do: Dance", "unknown type 'Dance'"}, {"do: Once", "not a kind of Instruction"},
        {"do: Wait", "needs 'seconds'"},       {"do: [null]", "empty"},
        {"do: {call: Missing}", "Missing"},    {"do: {Activate: Nowhere}", "Nowhere"},
        {"if: {Is: [1, '<>', 2]}", "<>"},      {"if: {Is: {Get: [., missing]}}", "missing"},
    };
    for (const auto& [fields, problem] : cases) {
        EXPECT_THAT([&] { BuildTrigger(fields); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:1"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace engine
