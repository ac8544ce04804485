// The systems that every scene stands on: the registry, singletons, the bus, the scheduler, pools, the gate.
#include "engine/canvas/widgets.h"
#include "game/core/events/event_listeners.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/scene_helpers/markers.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/core/singletons/lazy_singleton_auto_create.h"
#include "game/core/state/ui_state_manager.h"
#include "game/core/variables/runtime_anchor.h"
#include "game/core/variables/variables.h"
#include "game/services/nodes/bus_nodes.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Clerk final : public LazySingleton<Clerk> {
public:
    static void Describe(Type<Clerk>& type) {
        type.Field("wage", &Clerk::wage);
        type.Field("manner", &Clerk::manner);
        type.Method("Greet", &Clerk::Greet);
    }
    void Greet() { ++greetings; }
    void Take(int amount) { taken.push_back(amount); }

    FloatReference wage = 1;
    EaseReference manner;
    int greetings = 0;
    std::vector<int> taken;
};

class Janitor final : public LazySingletonAutoCreate<Janitor> {};

class Systems : public GameTest {
protected:
    void OnStarted() override {
        GameTest::OnStarted();
        runtime->Types().Add<Clerk>();
        AddFile("scenes/Empty.yaml", "[]");
    }
    static EventManager& Bus() { return *EventManager::Instance(); }
    static ActionScheduler& Scheduler() { return *ActionScheduler::Instance(); }
};

TEST_F(Systems, TheRegistryMakesKeepsNamesAndGreetsItsSystemsThenLoadsTheirScenes) {
    AddFile("resources/Desk.yaml", "components: [Clerk]");
    AddFile("resources/Office.yaml", R"(SystemsDataSO: {systems: [
        {Template: Desk, InitializationMethod: Greet}, {Template: Desk, InitializationMethod: Dance, Scene: Empty}, {}]})");
    Resources::Load<SystemsDataSO>("Office")->InitializeSystems();
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
    EXPECT_EQ(Clerk::Instance()->GetObject().Name(), "[Norvane] - |Desk| [Autoloaded]");
    EXPECT_EQ(Clerk::Instance()->greetings, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Dance")));
}

TEST_F(Systems, SingletonsAreFoundAgainOrMadeUntilTheGameQuits) {
    EXPECT_FALSE(Clerk::Instance());
    const auto first = Make<Clerk>();
    const auto janitor = Janitor::Instance();
    EXPECT_EQ(Clerk::Instance(), first);
    for (int i = 0; i < 2; ++i)
        Build("{name: Radio, components: [PersistAcrossScenes: {destroyIfPresent: true}]}");

    Scenes::LoadNow("Empty");
    const auto second = Make<Clerk>();
    EXPECT_EQ(Clerk::Instance(), second);
    EXPECT_TRUE(janitor && janitor == Janitor::Instance());
    EXPECT_EQ(FindObjectsOfType<PersistAcrossScenes>().size(), 2);
    runtime->Quit();
    EXPECT_FALSE(Janitor::Instance());
}

TEST_F(Systems, ATypedRaiseReachesItsOwnTypeAndThenTheUntyped) {
    const auto clerk = Make<Clerk>();
    const auto texts = Record<std::string>("Pay");
    const int& untyped = CountRaises("Pay");
    for (int i = 0; i < 2; ++i) Bus().RegisterForEvent<int>("Pay", {clerk.Get(), &Clerk::Take});
    Bus().RaiseEvent<int>("Pay", 5);
    EventManager::UnRegisterForEvent<int>("Pay", {clerk.Get(), &Clerk::Take});
    Bus().RaiseEvent<int>("Pay", 6);
    EXPECT_THAT(clerk->taken, ElementsAre(5, 5));
    EXPECT_TRUE(texts->empty());
    EXPECT_EQ(untyped, 2);

    EXPECT_THROW(Bus().RaiseEvent("Pay-Int32"), std::invalid_argument);
    Record<std::vector<int>>("Lists");
    EXPECT_THROW(Bus().RaiseEvent<std::vector<float>>("Lists", {}), std::invalid_argument);
}

TEST_F(Systems, ARelayPassesEventsOnOnceWhileItIsEnabled) {
    const auto relay = Build("{name: Relay, components: [Clerk, IntEventListener: {onEventHandle: Greet}]}");
    for (const bool active : {false, true}) {
        relay->SetActive(active);
        Bus().RaiseEvent<int>("OnChangeCharacterLegsLevel", 1);
        Bus().RaiseEvent<float>("OnChangeCharacterLegsLevel", 1);
    }
    EXPECT_EQ(Clerk::Instance()->greetings, 1);
}

TEST_F(Systems, ScheduledActionsRunOnTimeAndKeysReplaceAndCancel) {
    std::vector<std::string> ran;
    const auto note = [&](const char* what) {
        return [&ran, what] { ran.push_back(fmt::format("{} {}", what, Time::Frame())); };
    };
    Scheduler().LoadNextFrameAction(-3, note("now"));
    Scheduler().LoadNextFrameAction(2, note("soon"));
    Scheduler().LoadEndFrameAction(note("end"));
    Scheduler().LoadDelayedAction("key", note("replaced"), 0.2f);
    Scheduler().LoadDelayedAction("key", note("delayed"), 0.25f);
    Scheduler().LoadRepeatingAction("key", note("again"), 0.5f);
    Step(31);
    Scheduler().CancelAction("key");
    Step(30);
    Scheduler().CancelRepeatingAction("key");
    Step(60);
    EXPECT_THAT(ran,
                ElementsAre("now 0", "again 0", "end 1", "soon 2", "delayed 15", "again 30", "again 60"));
}

TEST_F(Systems, APoolHandsOutWhatIsInactiveAndOutlivesItsCopies) {
    AddFile("resources/Ball.yaml", "components: [Clerk]");
    Build(
        "{name: Pools, components: [ObjectPooler: {itemsToPool: {itemName: Few, objectToPool: Ball, "
        "amountToPool: 1}}]}");
    const auto pools = Get<ObjectPooler>("Pools");
    const auto only = pools->GetPooledObject("Few", Vec3(1, 2, 3), true);
    EXPECT_EQ(only->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(pools->GetPooledObject("Few", Vec3(0), true));
    pools->DisableAllPooled();
    EXPECT_EQ(pools->GetPooledObject("Few", true), only);

    pools->AddPoolItem(Resources::Load<SceneObject>("Ball"), 2);
    Scenes::LoadNow("Empty");
    EXPECT_TRUE(pools->GetPooledObject<Clerk>("Ball", true));
    EXPECT_EQ(pools->GetPooledObjectQuantity("Ball"), 1);
    EXPECT_FALSE(pools->GetPooledObject<Clerk>("Cube", Ref(pools->GetTransform()), true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Item with this name: Cube not found.")));
}

TEST_F(Systems, ADesignerValueFollowsItsVariable) {
    AddFile("resources/Wage.yaml", "FloatVariable: 7");
    Build(
        "[{name: A, components: [Clerk: {wage: {variable: Wage}}]}, {name: B, components: [Clerk: {wage: "
        "3}]}]");
    Resources::Load<FloatVariable>("Wage")->Value += 1;
    EXPECT_EQ(Instantiate(Get<Clerk>("A"))->wage.Value(), 8);
    EXPECT_EQ(Get<Clerk>("B")->wage.Value(), 3);
}

TEST_F(Systems, SharedEasesAndListsOfNamesAreReadFromContent) {
    AddFile("resources/Manner.yaml", "EaseVariable: OutBack");
    AddFile("resources/EventsDatabase.yaml", "EventsDatabase: {eventNames: [Hit]}");
    AddFile("resources/ShaderPropertiesDatabase.yaml",
            "ShaderPropertiesDatabase: {shadersProperties: [_Color]}");
    Build("[{name: A, components: [Clerk: {manner: {variable: Manner}}]}]");
    EXPECT_EQ(Get<Clerk>("A")->manner.Value(), Ease::OutBack);
    EXPECT_THAT(EventsDatabase::Instance()->eventNames, ElementsAre("Hit"));
    EXPECT_THAT(ShaderPropertiesDatabase::Instance()->shadersProperties, ElementsAre("_Color"));
}

TEST_F(Systems, AnAnchorAnnouncesWhatItIsGivenAndRefusesWhatHasGone) {
    AddFile("resources/Spot.yaml", "TransformAnchor: {}");
    AddFile("resources/Corner.yaml", "RectTransformAnchor: {}");
    const auto spot = Resources::Load<TransformAnchor>("Spot");
    const auto corner = Resources::Load<RectTransformAnchor>("Corner");
    const auto clerk = Make<Clerk>();
    spot->OnAnchorProvided.Add({clerk.Get(), &Clerk::Greet});

    const Ref<SceneObject> panel = Build("[{name: Panel, rect: fill}]");
    const Ref<Transform> place = panel->GetTransform();
    spot->Provide(place);
    corner->Provide(panel->GetComponent<RectTransform>());
    EXPECT_EQ(spot->Value(), place);
    EXPECT_TRUE(corner->isSet);
    EXPECT_EQ(clerk->greetings, 1);

    spot->Unset();
    Scenes::LoadNow("Empty");
    spot->Provide(place);
    EXPECT_FALSE(spot->isSet || corner->Value());
    EXPECT_THAT(TakeErrors(), ElementsAre("A null value was provided to the Spot runtime anchor."));
}

TEST_F(Systems, TheGateLetsOnePopupThroughAtATime) {
    using enum UIStateTransition;
    const int& allClosed = CountRaises("OnAllUIClosed");
    Build("{from: UI/Screen}");
    UIStateManager& gate = *UIStateManager::Instance();
    EXPECT_FALSE(gate.FSM().MakeTransition(CLOSING_POPUP) || gate.FSM().MakeTransition(OPENING_SPINWHEEL));
    EXPECT_TRUE(gate.FSM().MakeTransition(OPENING_POPUP) && gate.IsPopupOpen());
    EXPECT_FALSE(gate.FSM().MakeTransition(OPENING_POPUP));
    EXPECT_TRUE(gate.FSM().MakeTransition(CLOSING_POPUP));
    EXPECT_EQ(allClosed, 2);
}

TEST_F(Systems, ATransitionToAStateThatIsNotRegisteredIsRefused) {
    Build(
        "{name: Gate, components: [UIStateManager: {m_Debug: true, m_States: [UIStateAllClosed: ALLCLOSED, "
        "IntVariable: 1]}]}");
    EXPECT_FALSE(UIStateManager::Instance()->FSM().MakeTransition(UIStateTransition::OPENING_POPUP));
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(
            HasSubstr("State IntVariable is not subclass of"),
            "ERROR! StateMachine<UIStateManager>.ChangeState(UIStateId.POPUPOPEN): state not found in FSM."));
    EXPECT_EQ(logged.back(),
              "StateMachine<UIStateManager>.InternalChangeState(UIStateAllClosed): entering new state "
              "UIStateAllClosed.");
}

}  // namespace
}  // namespace game
