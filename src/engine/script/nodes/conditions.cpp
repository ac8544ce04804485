// The general conditions.
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/script/nodes/naming.h"
#include "engine/script/script.h"
#include "engine/script/script_types.h"

namespace engine {
namespace {

/// `Is: value` holds when the value is true or not 0; `Is: [a, ">=", b]` compares two numbers.
class ConditionIs final : public Condition {
public:
    static void Describe(Type<ConditionIs>& type) {
        Name(type, "Is", "Compare", "Logic/Compare");
        type.Field("left", &ConditionIs::left);
        type.Field("relation", &ConditionIs::relation);
        type.Field("right", &ConditionIs::right);
    }

    void ReadContent(const Node& node, Loader& loader) {
        // The order must match Relation, because the position of the sign is cast to the enum:
        // ">=" is at position 5, which is AtLeast.
        static constexpr std::string_view Signs[] = {"=", "!=", "<", "<=", ">", ">="};
        const auto parts = node.AsList();
        // Checked before parts is indexed, so an empty list fails here, and so does a sign with no
        // second value.
        if (parts.size() != 1 && parts.size() != 3) node.Fail("expected one value, or [value, sign, value]");
        loader.Read(left, parts[0]);
        // The short form keeps the defaults of relation and right, so the test is whether left
        // differs from an unset right.
        if (parts.size() == 1) return;
        relation = static_cast<Relation>(parts[1].AsChoice(Signs));
        loader.Read(right, parts[2]);
    }

    bool Run(const ScriptArgs& args) override {
        // Both sides are fetched anew on each run and compared as doubles with no tolerance, so a
        // sum that comes to 0.30000000000000004 is not equal to 0.3.
        const double a = left.Get(args);
        const double b = right.Get(args);
        switch (relation) {
            case Relation::Equal: return a == b;
            case Relation::Different: return a != b;
            case Relation::Less: return a < b;
            case Relation::AtMost: return a <= b;
            case Relation::Greater: return a > b;
            case Relation::AtLeast: return a >= b;
        }
        return false;
    }

private:
    enum class Relation { Equal, Different, Less, AtMost, Greater, AtLeast };

    NumberSource left;
    Relation relation = Relation::Different;
    NumberSource right;
};

/// A condition that is written as the conditions inside it.
class ConditionOfOthers : public Condition {
public:
    static void Describe(Type<ConditionOfOthers>& type) { type.Field("others", &ConditionOfOthers::others); }

    // The node goes to the list as it stands, so the conditions are written directly under the
    // name, with no key for the field.
    void ReadContent(const Node& node, Loader& loader) { others.ReadContent(node, loader); }

protected:
    ConditionList others;
};

class ConditionNot final : public ConditionOfOthers {
public:
    static void Describe(Type<ConditionNot>& type) {
        type.Base<ConditionOfOthers>();
        Name(type, "Not", "Not", "Logic/Not");
    }

    // Holds as soon as one of the conditions fails, not only when all of them do: with one true
    // and one false it holds. An empty list counts as all holding, so Not of nothing is false.
    bool Run(const ScriptArgs& args) override { return !others.AllHold(args); }
};

class ConditionAny final : public ConditionOfOthers {
public:
    static void Describe(Type<ConditionAny>& type) {
        type.Base<ConditionOfOthers>();
        Name(type, "Any", "Any", "Logic/Any");
    }

    // Stops at the first condition that holds, so a Cooldown or Once after it is not asked and not
    // used up. With no conditions it is false.
    bool Run(const ScriptArgs& args) override { return others.AnyHolds(args); }
};

class ConditionIsActive final : public Condition {
public:
    static void Describe(Type<ConditionIsActive>& type) {
        Name(type, "IsActive", "Is Active", "Objects/Is Active");
        type.Field("object", &ConditionIsActive::object).Main().Required();
    }

    bool Run(const ScriptArgs& args) override {
        const Ref<SceneObject> found = object.Get(args);
        // An object that is not found or is gone counts as inactive, not as an error.
        return found && found->ActiveInHierarchy();
    }

private:
    ObjectSource object;
};

/// Holds, and then not again for so many seconds. Being asked uses it up, so it belongs last in a list.
class ConditionCooldown final : public Condition {
public:
    static void Describe(Type<ConditionCooldown>& type) {
        Name(type, "Cooldown", "Cooldown", "Time/Cooldown");
        type.Field("seconds", &ConditionCooldown::seconds).Main().Required();
        type.Field("real", &ConditionCooldown::real);
    }

    bool Run(const ScriptArgs&) override {
        const double now = real ? Time::RealNow() : Time::Now();
        // A refused call leaves _readyAt alone, so asking often does not lengthen the wait. With
        // seconds at 2, a call at 10 holds and sets 12; one at 11 is refused, and one at exactly
        // 12 holds again.
        if (now < _readyAt) return false;
        _readyAt = now + seconds;
        return true;
    }

private:
    float seconds = 0;
    bool real = false;
    // On the clock that real selects. Starting at 0 lets the first call through without a wait.
    double _readyAt = 0;
};

/// Holds the first time it is asked, and never again in the life of its object.
class ConditionOnce final : public Condition {
public:
    static void Describe(Type<ConditionOnce>& type) { Name(type, "Once", "Once", "Logic/Once"); }

    // The exchange returns the old flag while setting it, so the first call sees false and holds,
    // and later calls see true.
    bool Run(const ScriptArgs&) override { return !std::exchange(_asked, true); }

private:
    bool _asked = false;
};

class ConditionChance final : public Condition {
public:
    static void Describe(Type<ConditionChance>& type) {
        Name(type, "Chance", "Chance", "Logic/Chance");
        type.Field("share", &ConditionChance::share).Main().Required();
    }

    // Draws again on each call, so two tests in the same frame may differ. The comparison is
    // strict: with a share of 0.25, a draw of 0.2 holds and a draw of 0.25 does not.
    bool Run(const ScriptArgs&) override { return Random().Value() < share; }

private:
    float share = 0;
};

}  // namespace

// The condition classes are local to this source file, so a new one has to be added to this list
// to be registered.
void RegisterConditions(TypeRegistry& types) {
    types.Add<ConditionIs, ConditionNot, ConditionAny, ConditionIsActive, ConditionCooldown, ConditionOnce,
              ConditionChance>();
}

}  // namespace engine
