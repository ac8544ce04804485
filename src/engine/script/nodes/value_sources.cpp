// The general value sources.
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/script/nodes/naming.h"
#include "engine/script/script.h"
#include "engine/script/script_types.h"
#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

/// `Get: [object, Member]` or `Get: [object, Class.Member]`: a field or a property.
class SourceGet final : public ValueSource {
public:
    static void Describe(Type<SourceGet>& type) {
        Name(type, "Get", "Get Member", "Objects/Get Member");
        type.Field("holder", &SourceGet::holder);
        type.Field("member", &SourceGet::member);
    }

    void ReadContent(const Node& node, Loader& loader) {
        const auto parts = node.AsList();
        if (parts.size() != 2) node.Fail("expected [object, Member]");
        const std::string& path = parts[1].AsText();
        const auto dot = path.find('.');
        member = path.substr(dot + 1);
        const auto hasIt = [&](const Object& object) {
            const TypeInfo& type = object.GetType();
            const Member* found = type.FindMember(member);
            return found && found->kind != Member::Kind::Method &&
                   (dot == path.npos || type.Is(path.substr(0, dot)));
        };
        holder = Ref<Object>::FromId(loader.Resolve(parts[0], hasIt, path));
    }

    Value Get(const ScriptArgs&) override { return FindMember(Instance::Of(*holder), member).Get(); }

private:
    Ref<Object> holder;
    std::string member;
};

/// A stored setting of any type; 0 when there is none. One of another type than its reader takes reads as
/// absent, as it does through the typed getters, and is reported once.
class SourceStored final : public ValueSource {
public:
    static void Describe(Type<SourceStored>& type) {
        Name(type, "Stored", "Stored Setting", "Variables/Stored Setting");
        type.Field("key", &SourceStored::key).Main().Required();
    }

    Value Get(const ScriptArgs&) override {
        const StoredSettings::Value* stored = Stored().Find(key);
        return stored ? std::visit([](const auto& held) { return Value(held); }, *stored) : Value(0);
    }

    bool ReadsOtherTypeAsAbsent() override {
        Stored().ReportOtherType(key);
        return true;
    }

private:
    std::string key;
};

class SourceRandom final : public ValueSource {
public:
    static void Describe(Type<SourceRandom>& type) {
        Name(type, "Random", "Random Number", "Numbers/Random");
        type.Field("range", &SourceRandom::range).Main().Required();
    }

    Value Get(const ScriptArgs&) override { return Random().Range(range.x, range.y); }

private:
    Vec2 range{0, 1};
};

/// The first active object with a tag.
class SourceTagged final : public ValueSource {
public:
    static void Describe(Type<SourceTagged>& type) {
        Name(type, "Tagged", "Object with Tag", "Objects/Tagged");
        type.Field("tag", &SourceTagged::tag).Main().Required();
    }

    Value Get(const ScriptArgs&) override { return FindWithTag(tag); }

private:
    std::string tag;
};

}  // namespace

void RegisterValueSources(TypeRegistry& types) {
    types.Add<SourceGet, SourceStored, SourceRandom, SourceTagged>();
}

}  // namespace engine
