/*
 * Turns content into values that are worked out at run time. A mapping is read as a value source,
 * a scalar that starts with a dollar sign becomes a NamedValue, and anything else gives null,
 * which tells the caller to read a constant.
 */
#include "engine/script/source.h"

#include "engine/scene/scenes.h"
#include "engine/script/save_slot.h"

namespace engine {
namespace {

/// What content writes with a dollar sign.
class NamedValue final : public ValueSource {
public:
    static void Describe(Type<NamedValue>& type) { type.Field("name", &NamedValue::name); }

    Value Get(const ScriptArgs& args) override {
        if (name == "self") return args.self;
        if (name == "target") return args.target;
        if (name == "value") return args.value;
        if (name == "player") return ScriptPlayer();
        // The fixed names above win, so a variable called "value" cannot be read as "$value". A
        // variable that was never set gives 0.
        return SaveSlot::Current().Get(name);
    }

    std::string name;
};

}  // namespace

std::unique_ptr<ValueSource> detail::ReadValueSource(const Node& node, Loader& loader) {
    if (node.IsMapping()) return loader.Read<std::unique_ptr<ValueSource>>(node);
    if (!node.IsScalar() || !node.text.starts_with('$')) return nullptr;
    std::unique_ptr<NamedValue> named(static_cast<NamedValue*>(TypeOf<NamedValue>().Create().release()));
    // "$Coins" gives the name "Coins".
    named->name = node.text.substr(1);
    return named;
}

void TransformInstruction::Describe(Type<TransformInstruction>& type) {
    type.Field("target", &TransformInstruction::target).Main();
}

Ref<SceneObject> ScriptPlayer() {
    return FindWithTag("Player");
}

}  // namespace engine
