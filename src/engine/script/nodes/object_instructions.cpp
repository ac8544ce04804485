// The general instructions that act on scene objects and their components.
#include "engine/events/designer_event.h"
#include "engine/script/nodes/naming.h"
#include "engine/script/script.h"
#include "engine/script/script_pool.h"
#include "engine/script/script_types.h"

namespace engine {
namespace {

/// A call as a designer event writes it, except that `with` may also be a value source. Without `with`, a
/// method that takes an argument gets `$value`.
class InstructionCall final : public Instruction {
public:
    static void Describe(Type<InstructionCall>& type) {
        Name(type, "Call", "Call Method", "Objects/Call Method");
        type.Field("call", &InstructionCall::call);
        type.Field("with", &InstructionCall::argument);
    }

    void ReadContent(const Node& node, Loader& loader) {
        if (const Node* with = node.Find("with")) argument = detail::ReadValueSource(*with, loader);
        Node bound = node;
        if (argument) std::erase_if(bound.items, [](const Node& entry) { return entry.key == "with"; });
        call.ReadContent(bound, loader);
    }

    Task Run(ScriptArgs args) override {
        call.Invoke(argument ? argument->Get(args) : args.value);
        return {};
    }

private:
    BoundCall call;
    std::unique_ptr<ValueSource> argument;
};

/// Does one thing to each object of a list, or without one to the script's own. It passes over those that
/// are gone.
class InstructionOnObjects : public Instruction {
public:
    static void Describe(Type<InstructionOnObjects>& type) {
        type.Field("objects", &InstructionOnObjects::objects);
    }

    void ReadContent(const Node& node, Loader& loader) { loader.Read(objects, node); }

    Task Run(ScriptArgs args) final {
        if (objects.empty() && args.self) Apply(*args.self);
        for (const ObjectSource& source : objects) {
            if (const Ref<SceneObject> object = source.Get(args)) Apply(*object);
        }
        return {};
    }

private:
    virtual void Apply(SceneObject& object) const = 0;

    std::vector<ObjectSource> objects;
};

class InstructionActivate final : public InstructionOnObjects {
public:
    static void Describe(Type<InstructionActivate>& type) {
        type.Base<InstructionOnObjects>();
        Name(type, "Activate", "Activate", "Objects/Activate");
    }

private:
    void Apply(SceneObject& object) const override { object.SetActive(true); }
};

class InstructionDeactivate final : public InstructionOnObjects {
public:
    static void Describe(Type<InstructionDeactivate>& type) {
        type.Base<InstructionOnObjects>();
        Name(type, "Deactivate", "Deactivate", "Objects/Deactivate");
    }

private:
    void Apply(SceneObject& object) const override { object.SetActive(false); }
};

class InstructionDestroy final : public InstructionOnObjects {
public:
    static void Describe(Type<InstructionDestroy>& type) {
        type.Base<InstructionOnObjects>();
        Name(type, "Destroy", "Destroy", "Objects/Destroy");
    }

private:
    void Apply(SceneObject& object) const override {
        if (!object.IsTemplate()) object.Destroy();
    }
};

/// Puts a copy of a template where `at` is, or else where the script's own object is. With `seconds`, the
/// copy comes from the scripts' pool and goes back after that long.
class InstructionInstantiate final : public Instruction {
public:
    static void Describe(Type<InstructionInstantiate>& type) {
        Name(type, "Instantiate", "Instantiate", "Objects/Instantiate");
        type.Field("template", &InstructionInstantiate::original).Main().Required();
        type.Field("at", &InstructionInstantiate::at);
        type.Field("offset", &InstructionInstantiate::offset);
        type.Field("parent", &InstructionInstantiate::parent);
        type.Field("seconds", &InstructionInstantiate::seconds);
    }

    Task Run(ScriptArgs args) override {
        const Vec3 position = (at ? at->Get(args) : args.self)->GetTransform().Position() + offset;
        const Quat rotation = original->GetTransform().LocalRotation();
        const Ref<SceneObject> holder = parent.Get(args);
        Transform* under = holder ? &holder->GetTransform() : nullptr;
        if (seconds > 0) {
            const Ref<SceneObject> copy = TakeFromScriptPool(original, position, rotation, seconds);
            if (under) copy->GetTransform().SetParent(under);
        } else {
            Instantiate(original, position, rotation, under)->SetActive(true);
        }
        return {};
    }

private:
    Ref<SceneObject> original;
    std::optional<ObjectSource> at;
    Vec3 offset{0};
    ObjectSource parent;
    float seconds = 0;
};

}  // namespace

void RegisterObjectInstructions(TypeRegistry& types) {
    types.Add<InstructionCall, InstructionActivate, InstructionDeactivate, InstructionDestroy,
              InstructionInstantiate>();
}

}  // namespace engine
