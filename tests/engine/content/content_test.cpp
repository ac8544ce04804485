/*
 * Checks how scenes and templates written as text become objects, and how their fields, references
 * and events behave afterwards. A few small types are registered with the runtime and two resource
 * files are added before the tests, which then build scenes, copy templates, invoke events and set
 * members by name. The last test feeds in broken text and compares the messages.
 */
#include "engine/types/member_path.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Recipe final : public DataAsset {
public:
    static void Describe(Type<Recipe>& type) {
        type.Field("price", &Recipe::price).Main();
        type.Field("next", &Recipe::next);
    }

    int price = 0;
    // Recipes can refer to each other in a ring, as A and B do below.
    Ref<Recipe> next;
};

class Filling : public Object {
public:
    static void Describe(Type<Filling>& type) { type.Field("offset", &Filling::offset); }

    Vec3 offset{0};
};
// Adds nothing of its own, but gives a list of fillings a kind that content can name.
class Jam final : public Filling {};

class Gadget final : public Component {
public:
    enum class Mood { Calm, Wild };

    static void Describe(Type<Gadget>& type) {
        type.Field("count", &Gadget::count);
        type.Field("mood", &Gadget::mood);
        type.Field("color", &Gadget::color);
        type.Field("other", &Gadget::other);
        type.Field("recipe", &Gadget::recipe);
        type.Field("fillings", &Gadget::fillings);
        // The event carries a float while Add takes an int, so a call made through it has its
        // argument converted.
        type.Field("onUse", &Gadget::onUse);
        type.Method("Add", &Gadget::Add);
        // Has a getter and no setter, so setting it by path must fail.
        type.Property("Doubled", &Gadget::Doubled);
    }

    void Add(int amount) { count += amount; }
    int Doubled() const { return 2 * count; }

    int count = 0;
    Mood mood = Mood::Calm;
    Color color;
    Ref<Gadget> other;
    Ref<Recipe> recipe;
    std::vector<std::unique_ptr<Filling>> fillings;
    DesignerEvent<float> onUse;
    // Not described to the type, so a copy starts with 0 here whatever the first one holds.
    int privateState = 0;
};

class Needy final : public Component {
public:
    static void Describe(Type<Needy>& type) {
        // Content that leaves this out is refused with an error that names the field.
        type.Field("gadget", &Needy::gadget).Required();
        type.Field("onDone", &Needy::onDone);
    }

    Ref<Gadget> gadget;
    DesignerEvent<> onDone;
};

class Content : public EngineTest {
protected:
    void OnStarted() override {
        // The types have to be known before any content that names them is loaded.
        runtime->Types().Add<Recipe, Jam, Gadget, Needy>();
        // B takes its price of 1 from A and overrides just the next recipe, which closes the ring.
        AddFile("resources/Recipes.yaml",
                "[{name: A, Recipe: {price: 1, next: B}}, {name: B, from: A, Recipe: {next: A}}]");
        // The box points to its lid by name, and the lid points back with "/", the root of the
        // template. The first Jam's offset of 2 fills all three axes.
        AddFile("resources/Box.yaml", R"(
components:
  - Gadget: {count: 1, mood: Wild, other: Lid, recipe: Recipes/A, fillings: [Jam: {offset: 2}, Jam],
             onUse: {target: Lid, call: Gadget.Add}}
children:
  - {name: Lid, components: [Gadget: {other: /}], children: [{name: Knob}]})");
    }
};

using AllContent = EngineTest;

// Runs on the plain fixture, without the types and files that the tests below add.
TEST_F(AllContent, LoadsWithoutAProblem) {
    EXPECT_THAT(CheckContent(), IsEmpty());
}

TEST_F(Content, ATemplateIsOverriddenFieldByField) {
    // Gadget changes the one from the template, while +Gadget adds a second. Fields that are not
    // named keep the template's values, such as the mood. Of three pips in two columns, Pip2
    // starts the second row, hence one rowStep and no step.
    const Ref<SceneObject> crate = Build(R"(
- name: Crate
  from: Box
  components:
    - Gadget: {count: 5, color: ink/0.5, onUse: {target: Outsider, call: Add, with: 100}}
    - +Gadget: {recipe: {price: 9}}
  children:
    - {name: Lid/Knob, active: false}
    - {name: "Pip{i}", repeat: {count: 3, columns: 2, step: [1, 0, 0], rowStep: [0, 0, -1]}}
- {name: Outsider, components: [Gadget]})");
    const auto gadgets = crate->GetComponents<Gadget>();
    ASSERT_EQ(gadgets.size(), 2);
    EXPECT_EQ(gadgets[0]->count, 5);
    EXPECT_EQ(gadgets[0]->mood, Gadget::Mood::Wild);
    EXPECT_EQ(gadgets[0]->color, Color::Parse("#22264B")->WithAlpha(0.5f));
    EXPECT_EQ(gadgets[0]->other->other, gadgets[0]);
    EXPECT_EQ(gadgets[0]->recipe->next->price, 1);
    EXPECT_EQ(gadgets[0]->recipe->next->next, gadgets[0]->recipe);
    EXPECT_EQ(gadgets[1]->recipe->price, 9);
    EXPECT_FALSE(crate->FindChild("Lid/Knob")->ActiveSelf());
    EXPECT_EQ(crate->FindChild("Pip2")->GetTransform().Position(), Vec3(0, 0, -1));

    // The override's call joins the template's and does not replace it. The lid receives the 3
    // that is passed, the outsider the fixed 100.
    gadgets[0]->onUse.Invoke(3);
    EXPECT_EQ(Get<Gadget>("Lid")->count, 3);
    EXPECT_EQ(Get<Gadget>("Outsider")->count, 100);
}

TEST_F(Content, ACopyRefersIntoItselfAndStartsFresh) {
    const auto first = Instantiate(Resources::Load<Gadget>("Box"));
    const auto outsider = Make<Gadget>();
    // Points out of the tree that is copied, so the copy must keep this same target, whereas its
    // link to the lid must lead to its own lid.
    first->other->other = outsider;
    first->privateState = 4;
    const auto second = Instantiate(first);

    EXPECT_EQ(second->GetObject().Name(), "Box(Clone)(Clone)");
    EXPECT_EQ(second->other->GetObject().Parent(), &second->GetObject());
    EXPECT_EQ(second->other->other, outsider);
    EXPECT_EQ(second->privateState, 0);
    // Fillings are owned by their gadget, so the copy has to have its own, with equal values.
    EXPECT_NE(second->fillings[0], first->fillings[0]);
    EXPECT_EQ(second->fillings[0]->offset, Vec3(2));
    second->onUse.Invoke(2);
    EXPECT_EQ(std::pair(first->other->count, second->other->count), std::pair(0, 2));
}

TEST_F(Content, ADesignerEventCallsASnapshotWithThoseFromContentFirst) {
    const auto gadget = Instantiate(Resources::Load<Gadget>("Box"));
    const auto doomed = Make<Gadget>();
    std::vector<int> seen;
    // Sees the lid's count after the call from content, hence 10. It then removes all listeners,
    // itself included, while the event is still being invoked.
    const Handler<float> once(gadget.Get(), [&] {
        seen.push_back(gadget->other->count);
        gadget->onUse.RemoveAllListeners();
    });
    gadget->onUse.AddListener(once);
    gadget->onUse.AddListener({doomed.Get(), [&] { seen.push_back(-1); }});
    // Still runs in the first round, as the calls were settled before the removal: 1 + 10 = 11.
    // The second round reaches just the call from content, which brings the lid to 20.
    gadget->onUse.AddListener({gadget.Get(), &Gadget::Add});
    // A listener whose owner is destroyed must be passed over, so -1 is not seen.
    doomed->GetObject().Destroy();
    Step();

    gadget->onUse.Invoke(10);
    gadget->onUse.Invoke(10);
    EXPECT_THAT(seen, ElementsAre(10));
    EXPECT_EQ(std::pair(gadget->count, gadget->other->count), std::pair(11, 20));
}

TEST_F(Content, MessagesAndMemberPathsReachInByName) {
    const auto gadget = Instantiate(Resources::Load<Gadget>("Box"));
    gadget->GetObject().SendMessage("Add", 2.0f);
    // A message that nobody takes is reported as an error and does not throw.
    gadget->GetObject().SendMessage("Dance");
    EXPECT_EQ(gadget->count, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Dance has no receiver")));

    // The path goes to the lid and back to the gadget itself, then to its second filling, whose
    // other two axes stay 0.
    SetMemberAtPath(Instance::Of(*gadget), "other.other.fillings.1.offset.y", 7);
    SetMemberAtPath(Instance::Of(gadget->GetTransform()), "localScale.z", 3);
    EXPECT_EQ(gadget->fillings[1]->offset, Vec3(0, 7, 0));
    EXPECT_EQ(gadget->GetTransform().LocalScale(), Vec3(1, 1, 3));
    for (const char* path : {"Doubled", "count.x", "missing", "fillings.first"}) {
        EXPECT_THROW(SetMemberAtPath(Instance::Of(*gadget), path, 1), MemberPathError) << path;
    }
}

TEST_F(Content, WhatIsBrokenIsNamedWithItsFileAndLine) {
    AddFile("resources/Loop.yaml", "children: [{from: Loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"components: [Gizmo]", ":2: unknown type 'Gizmo'"},
        {"components: [Recipe]", ":2: Recipe is not a component"},
        {"components: [Gadget: {size: 1}]", ":2: Gadget has no field 'size'"},
        {"components: [Gadget: {count: 1.5}]", ":2: expected a whole number"},
        {"components: [Gadget: {mood: Sad}]", ":2: 'Sad' is not one of Calm, Wild"},
        {"components: [Gadget: {other: Nobody}]", ":2: 'Nobody' names nothing with a Gadget"},
        {"components: [Gadget: {other: ../..}]", ":2: there is no object at '../..'"},
        {"components: [Gadget: {recipe: ../project}]", ":2: there is no Recipe named"},
        {"components: [Gadget: {fillings: [Gadget]}]", ":2: Gadget is not a kind of Filling"},
        {"components: [Gadget: {onUse: Subtract}]", ":2: nothing here has the method 'Subtract'"},
        {"components: [Gadget, Needy: {gadget: ., onDone: Add}]", ":2: this call needs an argument"},
        {"components: [Needy]", ":2: Needy needs 'gadget'"},
        {"components: [Needy: {gadget: Lid}]\nchildren: [{name: A, from: Box}, {name: B, from: Box}]",
         ":2: 'Lid' could be"},
        {"layer: Attic", ":2: 'Attic' is not one of"},
        {"colour: red", ":2: a scene object has no key 'colour'"},
        {"name: Y", ":2: the key 'name' is given twice"},
        {"at: [1, 2", ":3: "},
        {"from: Nowhere", ":2: there is no template named 'Nowhere'"},
        {"from: Loop", "resources/Loop.yaml:1: this is nested too deeply"},
    };
    for (const auto& [text, problem] : cases) {
        EXPECT_THAT([&] { Build(fmt::format("name: X\n{}", text)); },
                    ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
    // A scene that fails to build must leave no objects behind.
    EXPECT_THAT(Scenes::TopObjects(), IsEmpty());
    // The check goes on past a problem, so that all of them are reported together.
    EXPECT_THAT(CheckContent(), testing::SizeIs(std::size(cases)));
}

}  // namespace
}  // namespace engine
